#include "QV/Classes/Screens/LoginScreen.h"

#include "App.h"
#include "QV/Classes/Screens/AccountForm.h"
#include "QV/Classes/Screens/ScreenNames.h"

namespace QV::Classes::Screens {

LoginScreen::LoginScreen(App& app) : FamilyScreen(app, {kLoginScreen}, true), fields_(app) {
    click_ = std::make_unique<engine::ClipPlayer>(app.engine().audio(), std::vector<int>{4, 2, 3, 5, 6}, 0.5);
    click_->add("popbutton", "media/audio/popbutton.mp3");
}

void LoginScreen::init(const ::Classes::Params& p) {
    FamilyScreen::init(p);
    // The fields answer the same "showScreen" themselves, so they are set up only once.
    fields_.init(p);
}

void LoginScreen::startScreen() {
    FamilyScreen::startScreen();
    optinLogin = true;
    tick_ = buildAccountForm(group.get(), app_.screen.dH, {.name = "login",
                              .panelY = 440,
                              .buttonPicture = "login-green.png",
                              .buttonY = 660,
                              .artY = 460,
                              .boxes = {{"name-box.png", 250}, {"password-box.png", 315}},
                              .title = "Login",
                              .titleY = 190},
                             {.press = [this] { if (sceneBus()) sceneBus()->dispatch("onQVState", "loginPressed"); },
                              .toggleTick = [this] { toggleTick(); },
                              .showPrivacy = [this] {
                                  click_->play("popbutton");
                                  if (sceneBus()) sceneBus()->dispatch("onQVState", "showScreen", {{"screen", "privacyScreen"}});
                              }});
}

void LoginScreen::toggleTick() {
    optinLogin = !optinLogin;
    if (tick_) tick_->alpha = optinLogin ? 1 : 0;
}

void LoginScreen::onQVState(const engine::Event& e) {
    if (e.phase == "loggedIn") {
        animOut({{"time", 300}});
        return;
    }
    FamilyScreen::onQVState(e);
}

}  // namespace QV::Classes::Screens
