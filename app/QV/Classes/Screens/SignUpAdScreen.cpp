/*
 * Draws the advert as three named pictures in the screen's group and then runs the family screen's
 * own start; the builder keeps no state, so any group handed to it gets the same layout.
 */
#include "QV/Classes/Screens/SignUpAdScreen.h"

#include "App.h"
#include "QV/Classes/Screens/ScreenNames.h"

namespace QV::Classes::Screens {

SignUpAdScreen::SignUpAdScreen(App& app) : PanelScreen(app, {kHomeScreen}) {}

void SignUpAdScreen::startScreen() {
    buildSignUpAdPanel(group.get());
    FamilyScreen::startScreen();
}

void buildSignUpAdPanel(engine::Group* g) {
    engine::newImage(g, "images/qv/signup/signup-ad.png", 512, 440, 979, 667)->name = "signUpAd";
    engine::newImage(g, "images/qv/signup/signup-btn.png", 512, 290, 213, 67)->name = "signUpAdSignUp";
    engine::newImage(g, "images/qv/signup/login-btn.png", 772, 710, 153, 49)->name = "signUpAdLogin";
}

}  // namespace QV::Classes::Screens
