/*
 * Fills the group with one 1024 by 768 picture, placed by its top left corner.
 */
#include "Classes/Game/Background.h"

namespace Classes::Game {

void Background::init(const Params& p) {
    Component::init(p);
    auto bg = engine::newImage(group.get(), "images/bg2.png", 0, 0, 1024, 768);
    bg->anchorX = bg->anchorY = 0;
    bg->name = "gameBackground";
    background = bg;
}

}  // namespace Classes::Game
