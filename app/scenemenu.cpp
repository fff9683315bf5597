/*
 * Builds the main menu from components spread over three layers and announces when it has opened.
 * create has to make and publish the layers first, because the components are placed on them and
 * share the scene's bus. show and hide act in the Did phase alone.
 */
#include "scenemenu.h"

#include "App.h"
#include "Classes/Curtains/Curtains.h"
#include "Classes/MainMenu/Background.h"
#include "Classes/MainMenu/PlayBtn.h"
#include "Classes/MainMenu/QVButton.h"
#include "Classes/MainMenu/SettingsBtn.h"
#include "Classes/MainMenu/Title.h"

void SceneMenu::create(const engine::Json&) {
    makeLayers();
    publishLayers();
    auto add = [&](std::unique_ptr<Classes::Component> c, engine::Group* layer, engine::Json extra = engine::Json::object()) {
        c->init({.scene = &bus, .disp = layer, .view = view.get(), .extra = std::move(extra)});
        components_.push_back(std::move(c));
    };
    add(std::make_unique<Classes::MainMenu::Background>(app_), backGroup.get());
    add(std::make_unique<Classes::MainMenu::QVButton>(app_), overlayGroup.get());
    add(std::make_unique<Classes::MainMenu::Title>(app_), midGroup.get());
    add(std::make_unique<Classes::MainMenu::PlayBtn>(app_), midGroup.get());
    add(std::make_unique<Classes::MainMenu::SettingsBtn>(app_), midGroup.get());
    // Inserted after the family button, so the curtains cover it while they open.
    add(std::make_unique<Classes::Curtains::Curtains>(app_), overlayGroup.get(), {{"state", "closed"}});
}

void SceneMenu::show(engine::ScenePhase phase, const engine::Json&) {
    if (phase != engine::ScenePhase::Did) return;
    // Music is asked for before the opening is announced, and not at all while the music setting
    // is off.
    if (app_.ztSettings->getBool("music")) app_.app.dispatch("onGameState", "musicPlay");
    app_.app.dispatch("onGameState", "menuSceneOpened");
}

void SceneMenu::hide(engine::ScenePhase phase) {
    if (phase == engine::ScenePhase::Did) removeSelf();
}
