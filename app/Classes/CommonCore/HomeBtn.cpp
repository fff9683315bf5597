/*
 * Draws a home button that pulses on every frame and, when tapped, announces the tap on the app
 * bus and the scene's bus before sliding to the subject menu.
 */
#include "Classes/CommonCore/HomeBtn.h"

#include "App.h"

namespace Classes::CommonCore {

void HomeBtn::init(const Params& p) {
    // Set up again, the button starts afresh: the old one and its pulse go.
    cancelTimersAndTweens();
    if (group) group->removeSelf();
    Component::init(p);
    pulse_ = 0;
    step_ = 0.002;
    auto btn = engine::newImage(group.get(), "images/home-btn.png", 50, 50, 80, 80);
    btn->name = "homeBtn";
    btn->onTap([this](const engine::TouchEvent&) {
        tap();
        return true;
    });
    homeBtn = btn;
    onFrame([this, weak = std::weak_ptr<engine::DisplayObject>(btn)](double) {
        // The frame callback holds only a weak reference, so it neither keeps a removed button
        // alive nor touches one that is gone.
        auto b = weak.lock();
        if (!b) return;
        pulse_ += step_;
        // The step turns round just past each limit, so the pulse swings between about -0.02 and
        // 0.03. At 0.03 the button is 1.03 wide and 0.925 high; at -0.02 it is 0.98 wide and 1.05
        // high.
        if (pulse_ > 0.03) step_ = -0.002;
        else if (pulse_ < -0.02) step_ = 0.002;
        b->xScale = 1 + pulse_;
        b->yScale = 1 - 2.5 * pulse_;
    });
}

void HomeBtn::tap() {
    app_.app.dispatch("onGameState", "button", {{"button", "home"}});
    app_.app.dispatch("onGameState", "soundOff");
    app_.app.dispatch("onGameState", "addTouch");
    if (bus_) bus_->dispatch("onGameState", "homeBtn");
    app_.scenes().gotoScene("scenelevelmenu", {.effect = engine::Effect::SlideLeft, .time = 500});
}

}  // namespace Classes::CommonCore
