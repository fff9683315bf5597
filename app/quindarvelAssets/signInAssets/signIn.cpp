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
class SignIn : public Page {
public:
    explicit SignIn(Quindarvel& r) : Page(r) {
        double W = r.dW(), H = r.dH();
        group->name = "signInGroup";
        image(group.get(), "signInAssets/sign-in-box.png", W / 2, H / 2, 0.5 * W, 0.5 * H)->name = "signInBox";
        double size = fieldFontSize(0.034 * W);
        engine::TextFieldOptions o;
        o.fontSize = size;
        o.left = 0.43 * W, o.top = 0.408 * H, o.width = 0.28 * W, o.height = 0.034 * W;
        o.keyboard = engine::TextFieldOptions::Keyboard::Email;
        o.maxLength = engine::textlimit::email;
        login_ = addField(o);
        login_->name = "signInLogin";
        o.top = 0.492 * H;
        o.isSecure = true;
        o.keyboard = engine::TextFieldOptions::Keyboard::Default;
        o.maxLength = engine::textlimit::password;
        password_ = addField(o);
        password_->name = "signInPassword";
        hideKeyboardOnSubmit();
        if (r.files().exists("loggedUser.txt")) {
            login_->setText(r.files().line("loggedUser.txt", 0));
            // A password that does not unseal counts as no stored password.
            password_->setText(r.unsealLine(r.files().line("loggedUser.txt", 1)).value_or(""));
        }
        auto loginBtn = image(group.get(), "signInAssets/login-button.png", 0.5 * W, 0.62 * H, 0.25 * W, 0.1 * H);
        loginBtn->name = "signInLoginButton";
        engine::Image* btn = loginBtn.get();
        loginBtn->onTouch([this, btn](const engine::TouchEvent& e) {
            if (e.phase != engine::TouchPhase::Began) return true;
            if (login_->text().empty()) {
                parameterMissing("Please insert an username");
            } else if (password_->text().empty()) {
                parameterMissing("Please insert a password");
            } else {
                btn->tint = engine::Color::rgb(100, 100, 100);
                router_.backEnd().loginUser({{"username", login_->text()}, {"password", password_->text()}});
            }
            return true;
        });
        auto cancel = image(group.get(), "signInAssets/cancel-btn.png", 760, 210, 41, 41);
        cancel->name = "signInCancel";
        cancel->onTouch([this](const engine::TouchEvent& e) {
            if (e.phase == engine::TouchPhase::Began) router_.loadSignUp();
            return true;
        });
    }

private:
    std::shared_ptr<engine::TextField> login_, password_;
};
}  // namespace

std::shared_ptr<Page> signIn(Quindarvel& router) { return std::make_shared<SignIn>(router); }

}  // namespace quindarvelAssets::signInAssets
