#include "QV/Classes/Screens/SignUpScreen.h"

#include "App.h"
#include "QV/Classes/Screens/AccountForm.h"
#include "QV/Classes/Screens/ScreenNames.h"

namespace QV::Classes::Screens {

SignUpScreen::SignUpScreen(App& app) : FamilyScreen(app, {kSignUpScreen}, true), fields_(app, optin) {
    click_ = std::make_unique<engine::ClipPlayer>(app.engine().audio(), std::vector<int>{4, 2, 3, 5, 6}, 0.5);
    click_->add("popbutton", "media/audio/popbutton.mp3");
}

void SignUpScreen::init(const ::Classes::Params& p) {
    // The fields answer the same "showScreen" themselves, so they are set up only once.
    fields_.init(p);
    FamilyScreen::init(p);
}

void SignUpScreen::startScreen() {
    FamilyScreen::startScreen();
    optin = true;
    tick_ = buildAccountForm(group.get(), app_.screen.dH, {.name = "signUp",
                              .panelY = 410,
                              .buttonPicture = "signup-btn.png",
                              .buttonY = 630,
                              .artY = 430,
                              .boxes = {{"name-box.png", 220}, {"email-box.png", 285}, {"password-box.png", 350}},
                              .title = "Free Signup!!",
                              .titleY = 160},
                             {.press = [this] { if (sceneBus()) sceneBus()->dispatch("onQVState", "signUpPressed"); },
                              .toggleTick = [this] { toggleTick(); },
                              .showPrivacy = [this] {
                                  click_->play("popbutton");
                                  if (sceneBus()) sceneBus()->dispatch("onQVState", "showScreen", {{"screen", "privacyScreen"}});
                              }});
}

void SignUpScreen::toggleTick() {
    optin = !optin;
    if (tick_) tick_->alpha = optin ? 1 : 0;
}

void SignUpScreen::onQVState(const engine::Event& e) {
    if (e.phase == "loggedIn") {
        animOut({{"time", 300}});
        return;
    }
    FamilyScreen::onQVState(e);
}

}  // namespace QV::Classes::Screens
