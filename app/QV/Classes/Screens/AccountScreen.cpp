/*
 * Handles "loggedIn" itself and returns, so FamilyScreen's handler never sees that phase from
 * here.
 */
#include "QV/Classes/Screens/AccountScreen.h"

namespace QV::Classes::Screens {

void AccountScreen::onQVState(const engine::Event& e) {
    if (e.phase == "loggedIn") {
        animOut({{"time", 300}});
        return;
    }
    FamilyScreen::onQVState(e);
}

}  // namespace QV::Classes::Screens
