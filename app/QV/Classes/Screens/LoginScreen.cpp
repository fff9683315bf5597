#include "QV/Classes/Screens/LoginScreen.h"

#include "App.h"
#include "QV/Classes/Screens/ScreenNames.h"

namespace QV::Classes::Screens {

namespace {
const engine::Color kPanelTan = engine::Color::rgb(218, 180, 122);
}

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
    double H = app_.screen.dH;
    auto* g = group.get();
    engine::newImage(g, "images/qv/login/login-bg.png", 512, 440, 528, 568)->name = "loginPanel";
    auto button = engine::newImage(g, "images/qv/login/login-green.png", 673, 660, 230, 60);
    button->name = "loginButton";
    button->onTap([this](const engine::TouchEvent&) {
        if (sceneBus()) sceneBus()->dispatch("onQVState", "loginPressed");
        return true;
    });

    auto toPrivacy = [this](const engine::TouchEvent&) {
        click_->play("popbutton");
        if (sceneBus()) sceneBus()->dispatch("onQVState", "showScreen", {{"screen", "privacyScreen"}});
        return true;
    };
    auto radio = engine::newRect(g, 350, H / 2 + 30, 50, 60, kPanelTan);
    radio->name = "radio";
    radio->onTap([this](const engine::TouchEvent&) {
        toggleTick();
        return true;
    });
    auto tos = engine::newRect(g, 460, H / 2 + 65, 130, 50, kPanelTan);
    tos->name = "tos";
    tos->onTap(toPrivacy);
    auto privacy = engine::newRect(g, 660, H / 2 + 45, 130, 50, kPanelTan);
    privacy->name = "privacy";
    privacy->onTap(toPrivacy);

    // The artwork lets taps through to the areas under it.
    for (const char* art : {"white-text-btn", "tos-btn", "privacy-btn", "radio-btn"}) {
        auto img = engine::newImage(g, std::string("images/qv/login/") + art + ".png", 522, 460, 394, 90);
    }
    tick_ = engine::newImage(g, "images/qv/login/tick.png", 522, 460, 394, 90);
    tick_->name = "loginTick";

    engine::newImage(g, "images/qv/login/name-box.png", 512, 250, 395, 59);
    engine::newImage(g, "images/qv/login/password-box.png", 512, 315, 395, 59);
    engine::newText(g, "Login", "MarkerFelt-Wide", 32, 515, 190, engine::Color::rgb(92, 51, 23));
    engine::newText(g, "Login", "MarkerFelt-Wide", 32, 512, 190, engine::Color{1, 1, 1, 1})->name = "loginTitle";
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
