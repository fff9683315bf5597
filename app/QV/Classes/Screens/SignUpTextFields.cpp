#include "QV/Classes/Screens/SignUpTextFields.h"

#include "App.h"
#include "QV/Classes/Screens/ScreenNames.h"

namespace QV::Classes::Screens {

SignUpTextFields::SignUpTextFields(App& app, const bool& optin)
    : AccountFields(app, kSignUpScreen, "signUpPressed"), optin_(optin) {}

void SignUpTextFields::startScreen() {
    FamilyScreen::startScreen();
    // Fresh fields start with nothing captured, so an earlier visit's texts are never sent.
    name.reset();
    email.reset();
    password.reset();
    engine::TextFieldOptions o = fieldOptions();
    o.top = 200;
    o.textColor = engine::Color{0, 0, 0, 1};
    o.maxLength = engine::textlimit::name;
    name_ = addField(o, "signUpName");
    o.top = 265, o.keyboard = engine::TextFieldOptions::Keyboard::Email;
    o.maxLength = engine::textlimit::email;
    email_ = addField(o, "signUpEmail");
    o.top = 330, o.keyboard = engine::TextFieldOptions::Keyboard::Default, o.isSecure = true;
    o.maxLength = engine::textlimit::password;
    password_ = addField(o, "signUpPassword");
    watchFields(true);
}

void SignUpTextFields::capture() {
    if (name_) name = name_->text();
    if (email_) email = email_->text();
    if (password_) password = password_->text();
}

namespace {
bool isAddressCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '%' ||
           c == '+' || c == '-';
}
bool isLetterOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
}  // namespace

// Somewhere in the text: an address character, "@", one or more address characters, a point
// and two letters or digits. One pass: the stretch of address characters after an "@" ends at
// the next "@" at the latest, so no character is looked at for two of them.
bool SignUpTextFields::isValidEmail(const std::string& email) {
    const size_t n = email.size();
    for (size_t at = 1; at < n; ++at) {
        if (email[at] != '@' || !isAddressCharacter(email[at - 1])) continue;
        size_t end = at + 1;
        while (end < n && isAddressCharacter(email[end])) ++end;
        // A point inside that stretch, with one address character or more before it.
        for (size_t dot = at + 2; dot < end && dot + 2 < n; ++dot)
            if (email[dot] == '.' && isLetterOrDigit(email[dot + 1]) && isLetterOrDigit(email[dot + 2])) return true;
    }
    return false;
}

void SignUpTextFields::alert(const std::string& message) {
    app_.engine().alerts().show("Sign Up Error", message, {"OK"});
}

bool SignUpTextFields::checkTheSignUp() {
    emailValid_ = email && isValidEmail(*email);
    if (!emailValid_) alert("This is not a valid Email");
    return emailValid_;
}

void SignUpTextFields::signUpPressed() {
    // The texts on screen at the press count, also one still being typed with the focus.
    capture();
    checkTheSignUp();
    if (!optin_) alert("You must be over 13 to signup.");
    bool filled = name && password && email && !name->empty() && !password->empty() && !email->empty();
    if (filled && emailValid_ && optin_) {
        app_.app.dispatch("onParseState", "signUp", {{"username", *name}, {"password", *password}, {"email", *email}});
        return;
    }
    alert("Please complete the form properly");
}

}  // namespace QV::Classes::Screens
