/*
 * Draws a left and a right red curtain that meet in the middle, then slides them apart over two
 * seconds and hides the whole group. It does so only when the extra "state" is "closed".
 */
#include "Classes/Curtains/Curtains.h"

#include "App.h"

namespace Classes::Curtains {

void Curtains::init(const Params& p) {
    Component::init({.scene = nullptr, .disp = p.disp, .view = p.view});
    group->name = "curtains";
    if (p.extra.value("state", "") != "closed") return;
    const double W = app_.screen._W;
    auto left = engine::newImage(group.get(), "images/curtains/left-curtain.png", 0, 0, 510, 768);
    auto right = engine::newImage(group.get(), "images/curtains/right-curtain.png", W / 2, 0, 510, 768);
    for (auto& c : {left, right}) {
        c->anchorX = c->anchorY = 0;
        c->tint = engine::Color{1, 0, 0, 1};
    }
    left->name = "leftCurtain";
    right->name = "rightCurtain";
    auto g = group;
    // Both slides end by calling this, and the second call changes nothing. It holds its own copy
    // of the group handle, so it does not go through this object.
    auto hideGroup = [g] { g->isVisible = false; };
    tween(left, {.x = -W / 2}, {.time = 2000, .onComplete = hideGroup});
    tween(right, {.x = W}, {.time = 2000, .onComplete = hideGroup});
}

}  // namespace Classes::Curtains
