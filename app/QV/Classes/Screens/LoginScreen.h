#pragma once
// "loginScreen": the panel where a parent logs in to the family account, with its boxes,
// title, log-in button, the tick and the links to the privacy screen. Its fields are
// LoginTextFields, set up once with the panel and rebuilt at every show.
#include "QV/Classes/Screens/AccountPanelScreen.h"
#include "QV/Classes/Screens/LoginTextFields.h"

namespace QV::Classes::Screens {

class LoginScreen : public AccountPanelScreen {
public:
    explicit LoginScreen(App& app);

    void init(const ::Classes::Params& p) override;

    LoginTextFields& fields() { return fields_; }
    // The tick; nothing reads it, a log-in does not depend on it.
    bool optinLogin = true;

protected:
    bool& tick() override { return optinLogin; }

private:
    LoginTextFields fields_;
};

}  // namespace QV::Classes::Screens
