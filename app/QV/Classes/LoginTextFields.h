#pragma once
// Not loaded by the running app; the older log-in panel's name, e-mail and password fields, made when the host says the
// panel is up. Their input is not read and nothing is sent.
#include "QV/Classes/Old/OldPanel.h"
#include "engine/ui/TextField.h"

namespace QV::Classes::Old {

class LoginTextFields : public OldPanel {
public:
    explicit LoginTextFields(App& app);
    ~LoginTextFields() override;

    engine::TextInput& textInput() { return input_; }
    engine::TextField* nameField() const { return name_.get(); }
    engine::TextField* emailField() const { return email_.get(); }
    engine::TextField* passwordField() const { return password_.get(); }

private:
    void createFields();
    void removeFields();

    engine::TextInput input_;
    std::shared_ptr<engine::TextField> name_, email_, password_;
};

// The three fields of the older log-in and sign-up panels, 260 x 40 at x 440, the name first
// (rising from below its box in 300 ms), then the e-mail, then the secure password.
struct AccountFields {
    std::shared_ptr<engine::TextField> name, email, password;
};
AccountFields makeAccountFields(engine::Group* g, engine::TextInput& input, double nameTop, engine::Color nameColor,
                                const std::function<void(const engine::DisplayPtr&, double top)>& rise);

}  // namespace QV::Classes::Old
