/*
 * Draws the standards screen's picture at 1024 by 768 from the top-left corner and keeps it in
 * background.
 */
#include "Classes/CommonCore/Background.h"

namespace Classes::CommonCore {

void Background::init(const Params& p) {
    Component::init(p);
    auto bg = engine::newImage(group.get(), "images/bg.png", 0, 0, 1024, 768);
    bg->anchorX = bg->anchorY = 0;
    bg->name = "commonCoreBackground";
    background = bg;
}

}  // namespace Classes::CommonCore
