#pragma once
// The sign-up screen's name, e-mail and password fields: built with the panel at every show,
// they check the form when the sign-up button is pressed and hand it to the back-end controller.
#include "QV/Classes/Screens/FamilyScreen.h"
#include "engine/ui/TextField.h"

#include <memory>
#include <optional>
#include <string>

namespace QV::Classes::Screens {

class SignUpTextFields : public FamilyScreen {
public:
    // `optin` is the panel's over-13 tick, which a sign-up needs.
    SignUpTextFields(App& app, const bool& optin);

    // Also hears the sign-up button's "signUpPressed" on the scene's bus.
    void init(const ::Classes::Params& p) override;
    void startScreen() override;
    void cleanUp() override;
    void onQVState(const engine::Event& e) override;
    // The e-mail check; raises its alert when the captured e-mail is not valid.
    bool checkTheSignUp();
    // Checks the form, raising its alerts in turn, and sends "signUp" when it is valid.
    void signUpPressed();

    static bool isValidEmail(const std::string& email);

    engine::TextInput& textInput() { return input_; }
    engine::TextField* nameField() const { return name_.get(); }
    engine::TextField* emailField() const { return email_.get(); }
    engine::TextField* passwordField() const { return password_.get(); }

protected:
    void showOwnScreen() override;

private:
    void capture();
    void alert(const std::string& message);

    const bool& optin_;
    engine::TextInput input_;
    std::shared_ptr<engine::TextField> name_, email_, password_;
    // What the fields held when they last reported input; reset at every build.
    std::optional<std::string> name, email, password;
    bool emailValid_ = false;
};

}  // namespace QV::Classes::Screens
