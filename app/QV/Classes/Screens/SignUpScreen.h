#pragma once
// "signUpScreen": the panel where a parent creates a family account, with its boxes,
// title, sign-up button, the tick and the links to the privacy screen. Its fields are
// SignUpTextFields, set up once with the panel and rebuilt at every show.
#include "QV/Classes/Screens/FamilyScreen.h"
#include "QV/Classes/Screens/SignUpTextFields.h"
#include "engine/audio/ClipPlayer.h"

#include <memory>

namespace QV::Classes::Screens {

class SignUpScreen : public FamilyScreen {
public:
    explicit SignUpScreen(App& app);

    void init(const ::Classes::Params& p) override;
    void startScreen() override;
    void onQVState(const engine::Event& e) override;

    SignUpTextFields& fields() { return fields_; }
    // The over-13 tick; a sign-up needs it on.
    bool optin = true;

private:
    void toggleTick();

    SignUpTextFields fields_;
    std::unique_ptr<engine::ClipPlayer> click_;
    std::shared_ptr<engine::Image> tick_;
};

}  // namespace QV::Classes::Screens
