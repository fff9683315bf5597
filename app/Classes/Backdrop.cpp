/*
 * Draws one 1024 by 768 picture from the stage's top-left corner and keeps it in background.
 */
#include "Classes/Backdrop.h"

namespace Classes {

void Backdrop::init(const Params& p) {
    Component::init(p);
    auto bg = engine::newImage(group.get(), image_, 0, 0, 1024, 768);
    bg->anchorX = bg->anchorY = 0;
    bg->name = name_;
    background = bg;
}

}  // namespace Classes
