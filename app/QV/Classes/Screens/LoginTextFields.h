#pragma once
// The login screen's user-name and password fields: built with the panel at every show, they
// check the form when the log-in button is pressed and hand it to the back-end controller.
#include "QV/Classes/Screens/FamilyScreen.h"
#include "engine/ui/TextField.h"

#include <memory>
#include <optional>
#include <string>

namespace QV::Classes::Screens {

class LoginTextFields : public FamilyScreen {
public:
    explicit LoginTextFields(App& app);

    // Also hears the log-in button's "loginPressed" on the scene's bus.
    void init(const ::Classes::Params& p) override;
    void startScreen() override;
    void cleanUp() override;
    void onQVState(const engine::Event& e) override;
    // Sends "login" with both texts, or raises the incomplete-form alert.
    void loginPressed();

    engine::TextInput& textInput() { return input_; }
    engine::TextField* usernameField() const { return username_.get(); }
    engine::TextField* passwordField() const { return password_.get(); }

protected:
    // A second show while up rebuilds rather than stacking a second pair of fields.
    void showOwnScreen() override;

private:
    void capture();

    engine::TextInput input_;
    std::shared_ptr<engine::TextField> username_, password_;
    // What the fields held when they last reported input; reset at every build.
    std::optional<std::string> username, password;
};

}  // namespace QV::Classes::Screens
