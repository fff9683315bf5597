#include "Classes/Settings/MusicBtn.h"

#include "App.h"

namespace Classes::Settings {

void MusicBtn::init(const Params& p) {
    Component::init(p);
    const bool on = app_.ztSettings->getBool("music");
    build({.name = "musicBtn", .image = "musicon-off-btn.png", .label = on ? "ON" : "OFF", .fx = 0.5, .fy = 0.5});
    // It switches on the touch's first contact and sends no click of its own.
    image_->onTouch([this](const engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Began) toggle();
        return true;
    });
}

void MusicBtn::toggle() {
    auto& zt = *app_.ztSettings;
    const bool nowOn = !zt.getBool("music");
    zt["music"] = nowOn;
    label_->text = nowOn ? "ON" : "OFF";
    app_.app.dispatch("onGameState", nowOn ? "musicPlay" : "musicOff");
    if (!zt.save()) app_.log("settings could not be saved: " + zt.lastError());
}

}  // namespace Classes::Settings
