#pragma once
// "signUpScreen": the panel where a parent creates a family account, with its boxes,
// title, sign-up button, the tick and the links to the privacy screen. Its fields are
// SignUpTextFields, set up once with the panel and rebuilt at every show.
#include "QV/Classes/Screens/AccountPanelScreen.h"
#include "QV/Classes/Screens/SignUpTextFields.h"

namespace QV::Classes::Screens {

class SignUpScreen : public AccountPanelScreen {
public:
    explicit SignUpScreen(App& app);

    void init(const ::Classes::Params& p) override;

    SignUpTextFields& fields() { return fields_; }
    // The over-13 tick; a sign-up needs it on.
    bool optin = true;

protected:
    bool& tick() override { return optin; }

private:
    SignUpTextFields fields_;
};

}  // namespace QV::Classes::Screens
