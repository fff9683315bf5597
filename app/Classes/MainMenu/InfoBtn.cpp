/*
 * Puts one tappable picture in the component's group; a tap first announces the button on the
 * app's bus, then slides the overlay in over 500 ms.
 */
#include "Classes/MainMenu/InfoBtn.h"

#include "App.h"

namespace Classes::MainMenu {

void InfoBtn::init(const Params& p) {
    Component::init(p);
    auto btn = engine::newImage(group.get(), "images/menuscreen/info-btn.png", 40, 40, 52, 52);
    btn->name = "infoBtn";
    btn->onTap([this](const engine::TouchEvent&) {
        app_.app.dispatch("onGameState", "button", {{"button", "info"}});
        app_.scenes().showOverlay("sceneinfo", {.effect = engine::Effect::FromBottom, .time = 500});
        return true;
    });
}

}  // namespace Classes::MainMenu
