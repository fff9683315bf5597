#include "QV/Classes/Screens/SignUpScreen.h"

#include "App.h"
#include "QV/Classes/Screens/ScreenNames.h"

namespace QV::Classes::Screens {

namespace {
const engine::Color kPanelTan = engine::Color::rgb(218, 180, 122);
}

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
    double H = app_.screen.dH;
    auto* g = group.get();
    engine::newImage(g, "images/qv/login/login-bg.png", 512, 410, 528, 568)->name = "signUpPanel";
    auto button = engine::newImage(g, "images/qv/login/signup-btn.png", 673, 630, 230, 60);
    button->name = "signUpButton";
    button->onTap([this](const engine::TouchEvent&) {
        if (sceneBus()) sceneBus()->dispatch("onQVState", "signUpPressed");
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
        auto img = engine::newImage(g, std::string("images/qv/login/") + art + ".png", 522, 430, 394, 90);
    }
    tick_ = engine::newImage(g, "images/qv/login/tick.png", 522, 430, 394, 90);
    tick_->name = "signUpTick";

    engine::newImage(g, "images/qv/login/name-box.png", 512, 220, 395, 59);
    engine::newImage(g, "images/qv/login/email-box.png", 512, 285, 395, 59);
    engine::newImage(g, "images/qv/login/password-box.png", 512, 350, 395, 59);
    engine::newText(g, "Free Signup!!", "MarkerFelt-Wide", 32, 515, 160, engine::Color::rgb(92, 51, 23));
    engine::newText(g, "Free Signup!!", "MarkerFelt-Wide", 32, 512, 160, engine::Color{1, 1, 1, 1})->name = "signUpTitle";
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
