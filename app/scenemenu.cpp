#include "scenemenu.h"

#include "App.h"
#include "Classes/MainMenu/Background.h"

void SceneMenu::create(const engine::Json&) {
    makeLayers();
    publishLayers();
    auto add = [&](std::unique_ptr<Classes::Component> c, engine::Group* layer) {
        c->init({.scene = &bus, .disp = layer, .view = view.get()});
        components_.push_back(std::move(c));
    };
    add(std::make_unique<Classes::MainMenu::Background>(app_), backGroup.get());
}

void SceneMenu::show(engine::ScenePhase phase, const engine::Json&) {
    if (phase != engine::ScenePhase::Did) return;
    if (app_.ztSettings->getBool("music")) app_.app.dispatch("onGameState", "musicPlay");
    app_.app.dispatch("onGameState", "menuSceneOpened");
}

void SceneMenu::hide(engine::ScenePhase phase) {
    if (phase == engine::ScenePhase::Did) removeSelf();
}

void SceneMenu::destroy() { components_.clear(); }
