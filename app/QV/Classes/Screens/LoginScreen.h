#pragma once
// "loginScreen": the panel where a parent logs in to the family account, with its boxes,
// title, log-in button, the tick and the links to the privacy screen. Its fields are
// LoginTextFields, set up once with the panel and rebuilt at every show.
#include "QV/Classes/Screens/FamilyScreen.h"
#include "QV/Classes/Screens/LoginTextFields.h"
#include "engine/audio/ClipPlayer.h"

#include <memory>

namespace QV::Classes::Screens {

class LoginScreen : public FamilyScreen {
public:
    explicit LoginScreen(App& app);

    void init(const ::Classes::Params& p) override;
    void startScreen() override;
    void onQVState(const engine::Event& e) override;

    LoginTextFields& fields() { return fields_; }
    // The tick; nothing reads it, a log-in does not depend on it.
    bool optinLogin = true;

private:
    void toggleTick();

    LoginTextFields fields_;
    std::unique_ptr<engine::ClipPlayer> click_;
    std::shared_ptr<engine::Image> tick_;
};

}  // namespace QV::Classes::Screens
