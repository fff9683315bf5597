// The sign-in page: a login and a password, checked for being filled in, then handed to the
// back end; the fields are filled from the stored sign-in details.
#include "App.h"
#include "quindarvelAssets/Page.h"
#include "quindarvelAssets/Pages.h"
#include "quindarvelAssets/backEnd.h"
#include "quindarvelAssets/quindarvel.h"

#include <algorithm>

namespace quindarvelAssets::signInAssets {

namespace {
// The constructor does all the work; the fields are kept as members because the send action reads
// them later.
class SignIn : public Page {
public:
    explicit SignIn(Quindarvel& r) : Page(r) {
        double W = r.dW(), H = r.dH();
        group->name = "signInGroup";
        image(group.get(), "signInAssets/sign-in-box.png", W / 2, H / 2, 0.5 * W, 0.5 * H)->name = "signInBox";
        double size = fieldFontSize();
        // One options object serves both fields. Whatever is not changed between the two
        // addField() calls, such as the left edge, width and font size, carries over, which keeps
        // the fields aligned.
        engine::TextFieldOptions o;
        o.fontSize = size;
        o.left = 0.43 * W, o.top = 0.408 * H, o.width = 0.28 * W, o.height = 0.034 * W;
        o.keyboard = engine::TextFieldOptions::Keyboard::Email;
        o.maxLength = engine::textlimit::email;
        login_ = addField(o);
        login_->name = "signInLogin";
        o.top = 0.492 * H;
        // Set only after the login field is made, so that just the password is hidden.
        o.isSecure = true;
        // Undoes the e-mail keyboard, which would otherwise carry over from the login field.
        o.keyboard = engine::TextFieldOptions::Keyboard::Default;
        o.maxLength = engine::textlimit::password;
        password_ = addField(o);
        password_->name = "signInPassword";
        hideKeyboardOnSubmit();
        // Needs both fields to exist, so it follows the second addField().
        prefill("loggedUser.txt", {login_, password_});
        auto loginBtn = image(group.get(), "signInAssets/login-button.png", 0.5 * W, 0.62 * H, 0.25 * W, 0.1 * H);
        loginBtn->name = "signInLoginButton";
        // Each field is paired with the message for when it is empty. The texts are read inside
        // the callback, so the back end gets what is in the fields at sending, not at
        // construction.
        onSend(*loginBtn, {filled(login_, "Please insert an username"), filled(password_, "Please insert a password")},
               [this] {
                   router_.backEnd().loginUser({{"username", login_->text()}, {"password", password_->text()}});
               });
        auto cancel = image(group.get(), "signInAssets/cancel-btn.png", 760, 210, 41, 41);
        cancel->name = "signInCancel";
        // Cancel does not just close the page: it leads to the sign-up page.
        onPress(*cancel, [this] { router_.loadSignUp(); });
    }

private:
    std::shared_ptr<engine::TextField> login_, password_;
};
}  // namespace

std::shared_ptr<Page> signIn(Quindarvel& router) { return std::make_shared<SignIn>(router); }

}  // namespace quindarvelAssets::signInAssets
