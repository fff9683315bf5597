/*
 * Builds one button, centred across the screen width, whose tap dispatches the "training" button
 * event before it asks for the slide to the training menu.
 */
#include "Classes/MainMenu/TrainingBtn.h"

#include "App.h"

namespace Classes::MainMenu {

void TrainingBtn::init(const Params& p) {
    Component::init(p);
    auto btn = engine::newImage(group.get(), "images/menuscreen/challenge-btn.png", app_.screen._W / 2, 600, 337, 116);
    btn->name = "trainingBtn";
    btn->onTap([this](const engine::TouchEvent&) {
        app_.app.dispatch("onGameState", "button", {{"button", "training"}});
        app_.scenes().gotoScene("scenetrainingmenu", {.effect = engine::Effect::SlideLeft, .time = 500});
        return true;
    });
}

}  // namespace Classes::MainMenu
