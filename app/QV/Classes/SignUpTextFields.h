#pragma once
// Not loaded by the running app; the older sign-up panel's name, e-mail and password fields, made when the host says the
// panel is up. Ending an edit keeps the name as the parent's name; the sign-up button sends
// the three texts to the back-end controller once the e-mail passes its check.
#include "QV/Classes/Old/OldPanel.h"
#include "engine/ui/TextField.h"

namespace QV::Classes::Old {

class SignUpTextFields : public OldPanel {
public:
    explicit SignUpTextFields(App& app);
    ~SignUpTextFields() override;

    void signUpPressed();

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

}  // namespace QV::Classes::Old
