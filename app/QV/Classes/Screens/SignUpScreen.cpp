/*
 * Describes the sign-up panel as data for the shared account panel and owns the text fields that
 * stand on it, with one tick read by both.
 */
#include "QV/Classes/Screens/SignUpScreen.h"

#include "QV/Classes/Screens/ScreenNames.h"

namespace QV::Classes::Screens {

// Each box's number is 20 more than its field's top in SignUpTextFields (220 to 200, 285 to 265,
// 350 to 330), so move them together.
SignUpScreen::SignUpScreen(App& app)
    : AccountPanelScreen(app, kSignUpScreen,
                         {.name = "signUp",
                          .panelY = 410,
                          .buttonPicture = "signup-btn.png",
                          .buttonY = 630,
                          .artY = 430,
                          .boxes = {{"name-box.png", 220}, {"email-box.png", 285}, {"password-box.png", 350}},
                          .title = "Free Signup!!",
                          .titleY = 160},
                         "signUpPressed"),
      fields_(app, optin) {}

void SignUpScreen::init(const ::Classes::Params& p) {
    // The fields answer the same "showScreen" themselves, so they are set up only once.
    fields_.init(p);
    FamilyScreen::init(p);
}

}  // namespace QV::Classes::Screens
