/*
 * Tells the game a button was pressed, opens the menu scene, then records screen 11.
 */
#include "QV/Classes/HUD/HomeButton.h"

#include "App.h"

namespace QV::Classes::HUD {

void HomeButton::action() {
    app_.app.dispatch("onGameState", "button", {{"button", "play"}});
    app_.scenes().gotoScene("scenemenu");
    (*app_.qvSettings)["activeScreen"] = 11;
}

}  // namespace QV::Classes::HUD
