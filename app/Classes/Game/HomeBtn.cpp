#include "Classes/Game/HomeBtn.h"

#include "App.h"

namespace Classes::Game {

void HomeBtn::init(const Params& p) {
    cancelTimersAndTweens();
    if (group) group->removeSelf();
    Component::init({.scene = nullptr, .disp = p.disp, .view = p.view});
    bus_ = p.scene;  // it tells the scene's activities to leave, and hears nothing there
    breathing_ = {};
    auto btn = engine::newImage(group.get(), "images/home-btn.png", 50, 50, 80, 80);
    btn->name = "homeBtn";
    btn->onTap([this](const engine::TouchEvent&) {
        tap();
        return true;
    });
    homeBtn = btn;
    // The pulse lives as long as the button: it stops with the component.
    onFrame([this, weak = std::weak_ptr<engine::DisplayObject>(btn)](double) {
        if (auto b = weak.lock()) breathing_.step(b->xScale, b->yScale);
    });
}

void HomeBtn::tap() {
    app_.app.dispatch("onGameState", "button", {{"button", "home"}});
    app_.app.dispatch("onGameState", "soundOff");
    app_.app.dispatch("onGameState", "addTouch");
    if (bus_) bus_->dispatch("onGameState", "homeBtn");
    std::string target = target_;
    if (target.empty()) {
        target = app_.ztSettings->getString("lastMenu");
        // Right after start lastMenu is empty; the main menu is the safe way home.
        if (!target.empty() && !app_.scenes().knows(target))
            app_.log("home: no scene \"" + target + "\"; going to the main menu");
        if (target.empty() || !app_.scenes().knows(target)) target = "scenemenu";
    }
    app_.scenes().gotoScene(target, {.effect = engine::Effect::SlideLeft, .time = 500});
}

}  // namespace Classes::Game
