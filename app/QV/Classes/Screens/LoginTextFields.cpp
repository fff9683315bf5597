#include "QV/Classes/Screens/LoginTextFields.h"

#include "App.h"
#include "QV/Classes/Screens/ScreenNames.h"

namespace QV::Classes::Screens {

LoginTextFields::LoginTextFields(App& app) : AccountFields(app, kLoginScreen, "loginPressed") {}

void LoginTextFields::startScreen() {
    FamilyScreen::startScreen();
    // Fresh fields start with nothing captured, so an earlier visit's texts are never sent.
    username.reset();
    password.reset();
    engine::TextFieldOptions o = fieldOptions();
    o.top = 230;
    o.textColor = engine::Color{1, 1, 1, 1};
    o.maxLength = engine::textlimit::name;
    username_ = addField(o, "loginUsername");
    o.top = 295, o.isSecure = true;
    o.maxLength = engine::textlimit::password;
    o.textColor = engine::Color{0.25, 0.15, 0.05, 1};
    password_ = addField(o, "loginPassword");
    // The user-name field rises on its own from below its box.
    username_->y = 1000;
    tween(username_, {.y = 230}, {.time = 300});
    watchFields(false);
}

void LoginTextFields::capture() {
    if (username_) username = username_->text();
    if (password_) password = password_->text();
}

void LoginTextFields::loginPressed() {
    // The texts on screen at the press count, also one still being typed with the focus.
    capture();
    if (username && password && !username->empty() && !password->empty()) {
        app_.app.dispatch("onParseState", "login", {{"username", *username}, {"password", *password}});
        return;
    }
    app_.engine().alerts().show("Login Up Error", "Please complete the form properly", {"OK"});
}

}  // namespace QV::Classes::Screens
