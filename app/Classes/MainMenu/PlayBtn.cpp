/*
 * Builds the play button, animates its scale on every frame and, on a tap, prepares the settings
 * before changing scene.
 */
#include "Classes/MainMenu/PlayBtn.h"

#include "App.h"

namespace Classes::MainMenu {

void PlayBtn::init(const Params& p) {
    Component::init({.scene = nullptr, .disp = p.disp, .view = p.view});
    breathing_ = {};
    auto btn = engine::newImage(group.get(), "images/menuscreen/play-btn.png", 512, 420, 414, 127);
    btn->name = "playBtn";
    btn->onTap([this](const engine::TouchEvent&) {
        tap();
        return true;
    });
    // The weak pointer lets the frame callback skip its work once the button is gone, without
    // keeping it alive.
    onFrame([this, weak = std::weak_ptr<engine::DisplayObject>(btn)](double) {
        if (auto b = weak.lock()) breathing_.step(b->xScale, b->yScale);
    });
}

void PlayBtn::tap() {
    auto& zt = *app_.ztSettings;
    // Written before the scene change, so the next scene starts with mixed training and a zero
    // count.
    zt["training"] = "all";
    zt["numberOfQuestionsRight"] = 0;
    app_.app.dispatch("onGameState", "button", {{"button", "play"}});
    app_.app.dispatch("onGameState", "soundOn");
    app_.scenes().gotoScene("scenelevelmenu", {.effect = engine::Effect::SlideLeft, .time = 500});
}

}  // namespace Classes::MainMenu
