/*
 * Places one 1024 by 768 picture by its top-left corner, so it spreads from the origin.
 */
#include "Classes/MainMenu/Background.h"

namespace Classes::MainMenu {

void Background::init(const Params& p) {
    Component::init(p);
    auto bg = engine::newImage(group.get(), "images/bg.png", 0, 0, 1024, 768);
    bg->anchorX = bg->anchorY = 0;
    bg->name = "menuBackground";
}

}  // namespace Classes::MainMenu
