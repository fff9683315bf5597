#include "QV/Classes/Screens/PanelScreen.h"

#include "App.h"

namespace QV::Classes::Screens {

void PanelScreen::onQVState(const engine::Event& e) {
    if (e.phase == "reset" || e.phase == "exit") {
        hide();
        return;
    }
    FamilyScreen::onQVState(e);
}

void PanelScreen::showOwnScreen() {
    if (group && group->numChildren() > 0) {
        // The slide still under way must not clean up the panel built next.
        app_.transitions().cancelObject(group.get());
        cleanUp();
    }
    FamilyScreen::showOwnScreen();
}

}  // namespace QV::Classes::Screens
