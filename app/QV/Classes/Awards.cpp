#include "QV/Classes/Awards.h"

#include "App.h"
#include "QV/Classes/AvatarTiles.h"

namespace QV::Classes {

void buildAwardsPanel(App& app, engine::Group* g, const void* owner) {
    engine::newImage(g, "images/qv/awards/trophy-bg.png", 512, 440, 897, 648)->name = "awardsPanel";
    engine::newImage(g, "images/qv/login/close-btn.png", 942, 210, 61, 61)->name = "awardsClose";
    auto scroller = newAvatarScroller(app, g);
    std::weak_ptr<engine::ScrollView> view = scroller.view;
    // Circles of radius 20 given by their top-left corners.
    auto forward = engine::newCircle(g, 850 + 20, 270 + 20, 20, engine::Color::rgb(255, 0, 0));
    forward->name = "awardsForward";
    forward->onTap([&app, view, owner](const engine::TouchEvent&) {
        pageAvatars(app, view, true, owner);
        return true;
    });
    auto back = engine::newCircle(g, 180 + 20, 280 + 20, 20, engine::Color::rgb(255, 0, 0));
    back->name = "awardsBack";
    back->onTap([&app, view, owner](const engine::TouchEvent&) {
        pageAvatars(app, view, false, owner);
        return true;
    });
    Old::shadowedText(g, "Your Awards!!", "MarkerFelt-Wide", 42, 562, 190)->name = "awardsTitle";
}

QVAwards::QVAwards(App& app) : OldPanel(app) {
    group->name = "QVAwards";
    buildAwardsPanel(app, group.get(), this);
}

}  // namespace QV::Classes
