/*
 * Makes one wrapped, centred text at init and rewrites it when a game-state event of phase "text"
 * arrives; the event carries the words and a place name that picks the height.
 */
#include "Classes/Game/HUD/HUDText.h"

#include "App.h"

namespace Classes::Game::HUD {

void HUDText::init(const Params& p) {
    Component::init(p);
    textQuestion = engine::newText(group.get(), "Holder text", "Mermaid", 50, 500, 100, engine::Color::rgb(247, 240, 214));
    textQuestion->wrapWidth = 800;
    textQuestion->align = engine::Text::Align::Center;
    textQuestion->name = "HUDText";
}

void HUDText::onGameState(const engine::Event& e) {
    if (e.phase == "text") changeText(e);
}

void HUDText::changeText(const engine::Event& e) {
    group->isVisible = true;
    textQuestion->text = e.str("text");
    textQuestion->x = app_.screen._W / 2;
    std::string place = e.str("place");
    // A place that matches none of the three names falls back to y = 30.
    if (place == "counting") textQuestion->y = 40;
    else if (place == "center") textQuestion->y = app_.screen._H / 2;
    else if (place == "twolines") textQuestion->y = app_.screen._H * 0.05;
    else textQuestion->y = 30;
}

}  // namespace Classes::Game::HUD
