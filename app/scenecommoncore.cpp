/*
 * Builds the standards screen from four components, two on the back layer and two on the overlay.
 * They share the scene's bus and view, and components_ keeps them alive. Music volume and the
 * opening event wait until the scene is fully shown, and the scene removes itself once hidden.
 */
#include "scenecommoncore.h"

#include "App.h"
#include "Classes/CommonCore/Background.h"
#include "Classes/CommonCore/HomeBtn.h"
#include "Classes/CommonCore/TableView.h"
#include "Classes/CommonCore/TableViewBackground.h"

void SceneCommonCore::create(const engine::Json&) {
    makeLayers();
    publishLayers();
    using namespace Classes::CommonCore;
    // Takes ownership: the component is initialised first, then moved into components_.
    auto setUp = [this](std::unique_ptr<Classes::Component> c, engine::Group* layer) {
        c->init({.scene = &bus, .disp = layer, .view = view.get()});
        components_.push_back(std::move(c));
    };
    setUp(std::make_unique<Background>(app_), backGroup.get());
    setUp(std::make_unique<TableViewBackground>(app_), backGroup.get());
    setUp(std::make_unique<HomeBtn>(app_), overlayGroup.get());
    setUp(std::make_unique<TableView>(app_), overlayGroup.get());
}

void SceneCommonCore::show(engine::ScenePhase phase, const engine::Json&) {
    if (phase != engine::ScenePhase::Did) return;
    if (app_.ztSettings->getBool("music")) app_.app.dispatch("onGameState", "setMusicVolume", {{"volume", 0.2}});
    app_.app.dispatch("onGameState", "gameSceneOpened");
}

void SceneCommonCore::hide(engine::ScenePhase phase) {
    if (phase == engine::ScenePhase::Did) removeSelf();
}
