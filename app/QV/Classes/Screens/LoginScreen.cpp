#include "QV/Classes/Screens/LoginScreen.h"

#include "QV/Classes/Screens/ScreenNames.h"

namespace QV::Classes::Screens {

LoginScreen::LoginScreen(App& app)
    : AccountPanelScreen(app, kLoginScreen,
                         {.name = "login",
                          .panelY = 440,
                          .buttonPicture = "login-green.png",
                          .buttonY = 660,
                          .artY = 460,
                          .boxes = {{"name-box.png", 250}, {"password-box.png", 315}},
                          .title = "Login",
                          .titleY = 190},
                         "loginPressed"),
      fields_(app) {}

void LoginScreen::init(const ::Classes::Params& p) {
    FamilyScreen::init(p);
    // The fields answer the same "showScreen" themselves, so they are set up only once.
    fields_.init(p);
}

}  // namespace QV::Classes::Screens
