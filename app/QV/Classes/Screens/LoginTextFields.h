#pragma once
// The login screen's user-name and password fields: built with the panel at every show, they
// check the form when the log-in button is pressed and hand it to the back-end controller.
#include "QV/Classes/Screens/AccountFields.h"

#include <memory>
#include <optional>
#include <string>

namespace QV::Classes::Screens {

class LoginTextFields : public AccountFields {
public:
    // Answers the log-in button's "loginPressed" on the scene's bus.
    explicit LoginTextFields(App& app);

    void startScreen() override;
    // Sends "login" with both texts, or raises the incomplete-form alert.
    void loginPressed();

    engine::TextField* usernameField() const { return username_.get(); }
    engine::TextField* passwordField() const { return password_.get(); }

protected:
    std::vector<std::shared_ptr<engine::TextField>*> fieldSlots() override { return {&username_, &password_}; }
    void capture() override;
    void pressed() override { loginPressed(); }

private:
    std::shared_ptr<engine::TextField> username_, password_;
    // What the fields held when they last reported input; reset at every build.
    std::optional<std::string> username, password;
};

}  // namespace QV::Classes::Screens
