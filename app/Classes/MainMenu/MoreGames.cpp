/*
 * Builds the button only if the setting is on at init, so a later change shows after the next
 * init.
 */
#include "Classes/MainMenu/MoreGames.h"

#include "App.h"

namespace Classes::MainMenu {

void MoreGames::init(const Params& p) {
    Component::init(p);
    // Cleared before the early return, so moreGames is null whenever the button is not shown.
    moreGames.reset();
    if (!app_.ztSettings->getBool("moreGamesShowing", false)) return;
    auto btn = engine::newImage(group.get(), "images/menuscreen/safe-apps-btn.png", 20, 680, 409, 88);
    btn->anchorX = btn->anchorY = 0;
    btn->xScale = btn->yScale = 0.9;
    btn->name = "moreGames";
    btn->onTap([this](const engine::TouchEvent&) {
        app_.log("more-games");
        app_.scenes().showOverlay("classes.xpromo.popup", {.effect = engine::Effect::FromBottom, .time = 500});
        return true;
    });
    moreGames = btn;
}

}  // namespace Classes::MainMenu
