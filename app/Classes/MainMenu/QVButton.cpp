/*
 * Slides a button in from the right and opens its scene on a tap or a one-second hold, both
 * through open().
 */
#include "Classes/MainMenu/QVButton.h"

#include "App.h"

namespace Classes::MainMenu {

void QVButton::init(const Params& p) {
    Component::init({.scene = nullptr, .disp = p.disp, .view = p.view});
    const double scale = 0.7, w = 195, h = 208;
    // Bottom-right corner at (_W - 10, _H - 250).
    double x = app_.screen._W - 10 - w * scale / 2, y = app_.screen._H - 250 - h * scale / 2;
    // On a 1024 by 768 screen the button starts at x 1300, beyond the right edge, and slides to
    // 1024 - 10 - 68.25 = 945.75.
    auto btn = engine::newImage(group.get(), "images/menuscreen/qv-btn.png", 1300, y, w, h);
    btn->xScale = btn->yScale = scale;
    btn->name = "qvBtn";
    btn->onTap([this](const engine::TouchEvent&) {
        open();
        return true;
    });
    // A touch held for a second opens the area too.
    btn->onTouch([this](const engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Began) {
            // Cancels any earlier hold, so at most one is pending.
            app_.timers().cancel(hold_);
            hold_ = after(1000, [this] { open(); });
        } else if (e.phase == engine::TouchPhase::Ended || e.phase == engine::TouchPhase::Cancelled) {
            app_.timers().cancel(hold_);
        }
        return false;
    });
    tween(btn, {.x = x}, {.time = 800});
}

void QVButton::open() {
    // Stops a hold still counting down from opening the scene a second time after a tap.
    app_.timers().cancel(hold_);
    app_.app.dispatch("onGameState", "button", {{"button", "play"}});
    app_.scenes().gotoScene("QV.sceneqv", {.effect = engine::Effect::SlideLeft, .time = 300});
}

}  // namespace Classes::MainMenu
