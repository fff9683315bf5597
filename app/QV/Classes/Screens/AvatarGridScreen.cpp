#include "QV/Classes/Screens/AvatarGridScreen.h"

#include <utility>

namespace QV::Classes::Screens {

AvatarGridScreen::AvatarGridScreen(App& app, std::string screenName)
    : FamilyScreen(app, {std::move(screenName)}, false) {}

void AvatarGridScreen::showOwnScreen() {
    // Asked for again while up, it is built afresh rather than stacked on the panel already there.
    cleanUp();
    FamilyScreen::showOwnScreen();
}

void AvatarGridScreen::cleanUp() {
    grid_ = {};
    FamilyScreen::cleanUp();
}

void AvatarGridScreen::pageForward() {
    if (grid_.view) turnPage(app_, *grid_.view, forwardPage, this);
}

void AvatarGridScreen::pageBack() {
    if (grid_.view) turnPage(app_, *grid_.view, backPage, this);
}

void AvatarGridScreen::onQVState(const engine::Event& e) {
    if (e.phase == "reset" || e.phase == "exit") {
        hide();
        return;
    }
    FamilyScreen::onQVState(e);
}

}  // namespace QV::Classes::Screens
