/*
 * Places a still character and tweens the title down into view.
 */
#include "Classes/MainMenu/Title.h"

#include "App.h"

namespace Classes::MainMenu {

void Title::init(const Params& p) {
    Component::init({.scene = nullptr, .disp = p.disp, .view = p.view});
    auto character = engine::newImage(group.get(), "images/menuscreen/char.png", 15, 310, 363, 447);
    character->anchorX = character->anchorY = 0;
    character->name = "menuCharacter";
    // Centred at y -226 and 177 high, the title ends near y -137, wholly above the screen until
    // the tween moves it.
    auto title = engine::newImage(group.get(), "images/menuscreen/title.png", app_.screen._W / 2, -226, 991, 177);
    title->name = "menuTitle";
    tween(title, {.y = 180.0}, {.time = 1400});
}

}  // namespace Classes::MainMenu
