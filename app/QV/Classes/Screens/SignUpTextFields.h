#pragma once
// The sign-up screen's name, e-mail and password fields: built with the panel at every show,
// they check the form when the sign-up button is pressed and hand it to the back-end controller.
#include "QV/Classes/Screens/AccountFields.h"

#include <memory>
#include <optional>
#include <string>

namespace QV::Classes::Screens {

class SignUpTextFields : public AccountFields {
public:
    // `optin` is the panel's over-13 tick, which a sign-up needs. Answers the sign-up button's
    // "signUpPressed" on the scene's bus.
    SignUpTextFields(App& app, const bool& optin);

    void startScreen() override;
    // The e-mail check; raises its alert when the captured e-mail is not valid.
    bool checkTheSignUp();
    // Checks the form, raising its alerts in turn, and sends "signUp" when it is valid.
    void signUpPressed();

    static bool isValidEmail(const std::string& email);

    engine::TextField* nameField() const { return name_.get(); }
    engine::TextField* emailField() const { return email_.get(); }
    engine::TextField* passwordField() const { return password_.get(); }

protected:
    std::vector<std::shared_ptr<engine::TextField>*> fieldSlots() override { return {&name_, &email_, &password_}; }
    void capture() override;
    void pressed() override { signUpPressed(); }

private:
    void alert(const std::string& message);

    const bool& optin_;
    std::shared_ptr<engine::TextField> name_, email_, password_;
    // What the fields held when they last reported input; reset at every build.
    std::optional<std::string> name, email, password;
    bool emailValid_ = false;
};

}  // namespace QV::Classes::Screens
