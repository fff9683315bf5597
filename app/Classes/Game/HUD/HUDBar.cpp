/*
 * Lays the bar image across the full screen width from y = -70, so 115 of its 185 units reach
 * below the top edge.
 */
#include "Classes/Game/HUD/HUDBar.h"

#include "App.h"

namespace Classes::Game::HUD {

void HUDBar::init(const Params& p) {
    Component::init(p);
    auto bar = engine::newImage(group.get(), "images/gamescreen/hud.png", 0, -70, app_.screen._W, 185);
    bar->anchorX = bar->anchorY = 0;
    bar->name = "hudBar";
}

}  // namespace Classes::Game::HUD
