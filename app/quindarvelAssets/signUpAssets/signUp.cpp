// The sign-up page: user name, e-mail and password, checked for being filled in, then handed
// to the back end as a registration; filled from the stored registration details.
#include "App.h"
#include "quindarvelAssets/Page.h"
#include "quindarvelAssets/Pages.h"
#include "quindarvelAssets/backEnd.h"
#include "quindarvelAssets/quindarvel.h"

#include <algorithm>

namespace quindarvelAssets::signUpAssets {

namespace {
// Works like a form with three ways out: done sends the registration, member goes to the sign-in
// page, and skip removes the page.
class SignUp : public Page {
public:
    explicit SignUp(Quindarvel& r) : Page(r) {
        double W = r.dW(), H = r.dH();
        group->name = "signUpGroup";
        image(group.get(), "signUpAssets/pop-up.png", W / 2, H / 2, 0.8 * W, 0.8 * H)->name = "signUpBox";
        // Shared by the three fields and changed step by step, so the order of the assignments
        // matters. Left edge, width and height are set once: each field runs from 0.28 to 0.76 of
        // the stage width.
        engine::TextFieldOptions o;
        o.fontSize = fieldFontSize();
        o.left = 0.28 * W, o.width = 0.48 * W, o.height = 0.04 * W;
        // Applies to the user name and the e-mail alike, until the password sets the default
        // keyboard.
        o.keyboard = engine::TextFieldOptions::Keyboard::Email;
        o.top = 0.275 * H;
        o.maxLength = engine::textlimit::name;
        user_ = addField(o);
        user_->name = "signUpUser";
        o.top = 0.357 * H;
        o.maxLength = engine::textlimit::email;
        email_ = addField(o);
        email_->name = "signUpEmail";
        o.top = 0.44 * H;
        // Must stay below the first two addField() calls, or their text would be hidden too.
        o.isSecure = true;
        o.keyboard = engine::TextFieldOptions::Keyboard::Default;
        o.maxLength = engine::textlimit::password;
        password_ = addField(o);
        password_->name = "signUpPassword";
        hideKeyboardOnSubmit();
        auto member = image(group.get(), "signUpAssets/member-button.png", 0.65 * W, 0.72 * H, 0.25 * W, 0.1 * H);
        member->name = "signUpMember";
        onPressDarken(*member, [this] { router_.loadSignIn(); });
        auto done = image(group.get(), "signUpAssets/UI-done-button.png", 0.68 * W, 0.6 * H, 0.18 * W, 0.09 * H);
        done->name = "signUpDone";
        // The three checks cover only whether a field is filled in. The callback reads the texts
        // at sending, so later edits and prefilled values are both included.
        onSend(*done,
               {filled(user_, "Please insert an username"), filled(email_, "Please insert an email"),
                filled(password_, "Please insert a password")},
               [this] {
                   router_.backEnd().registerUser(
                       {{"username", user_->text()}, {"email", email_->text()}, {"password", password_->text()}});
               });
        auto skip = image(group.get(), "signUpAssets/UI-skip-button.png", 0.83 * W, 0.65 * H, 0.08 * W, 0.05 * H);
        skip->name = "signUpSkip";
        // Leaves without checking the fields or calling the back end.
        onPressDarken(*skip, [this] { router_.remove(); });
        // Comes after all three fields are made, since it is handed their pointers.
        prefill("registerUser.txt", {user_, email_, password_});
    }

    // The state is tested before the base class does the removal, so a repeated call on a page
    // already removed logs nothing.
    void removeGroup() override {
        if (!removed()) router_.app().log("DONE");
        Page::removeGroup();
    }

private:
    std::shared_ptr<engine::TextField> user_, email_, password_;
};
}  // namespace

std::shared_ptr<Page> signUp(Quindarvel& router) { return std::make_shared<SignUp>(router); }

}  // namespace quindarvelAssets::signUpAssets
