#include "QV/sceneqv.h"

#include "App.h"

void SceneQV::create(const engine::Json&) {
    makeLayers();
    auto bg = engine::newRect(backGroup.get(), 512, 384, 1024, 768, engine::Color::rgb(232, 244, 252));
    bg->name = "familyBackdrop";
    auto bar = engine::newRect(midGroup.get(), 512, 45, 1024, 90, engine::Color::rgb(74, 144, 217));
    bar->name = "familyTopBar";
    auto home = engine::newRect(midGroup.get(), 90, 45, 140, 60, engine::Color::rgb(255, 204, 77), 18);
    home->name = "familyHome";
    engine::newText(midGroup.get(), "Home", "GROBOLD", 30, 90, 45, engine::Color::rgb(60, 40, 20));
    home->onTap([this](const engine::TouchEvent&) {
        app_.app.dispatch("onGameState", "button", {{"button", "play"}});
        app_.scenes().gotoScene("scenemenu");
        return true;
    });
}
