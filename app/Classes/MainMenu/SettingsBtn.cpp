/*
 * Draws one image near the top right; a tap reports the button on the app-wide bus, then fades in
 * the settings overlay as a modal.
 */
#include "Classes/MainMenu/SettingsBtn.h"

#include "App.h"

namespace Classes::MainMenu {

void SettingsBtn::init(const Params& p) {
    Component::init({.scene = nullptr, .disp = p.disp, .view = p.view});
    auto btn = engine::newImage(group.get(), "images/menuscreen/settings-btn.png", app_.screen.dW - 100, 10, 80, 80);
    // Anchors of 0 make the position the top-left corner, so the 80-unit button ends 20 units
    // short of dW.
    btn->anchorX = btn->anchorY = 0;
    btn->name = "settingsBtn";
    btn->onTap([this](const engine::TouchEvent&) {
        app_.app.dispatch("onGameState", "button", {{"button", "settings"}});
        app_.scenes().showOverlay("scenesettings", {.effect = engine::Effect::Fade, .time = 500, .isModal = true});
        return true;
    });
}

}  // namespace Classes::MainMenu
