/*
 * Gives the app's scenes their three layers, shares those layers through App while a menu is
 * showing, and handles leaving a menu or starting a subject. A scene calls makeLayers() before
 * publishLayers(), since publishing hands out raw pointers to groups the scene owns.
 */
#include "AppScene.h"

#include "App.h"

void AppScene::makeLayers() {
    backGroup = engine::newGroup(view.get(), "backGroup");
    midGroup = engine::newGroup(view.get(), "midGroup");
    overlayGroup = engine::newGroup(view.get(), "overlayGroup");
}

void AppScene::publishLayers() {
    app_.backGroup = backGroup.get();
    app_.midGroup = midGroup.get();
    app_.overlayGroup = overlayGroup.get();
}

void AppScene::removeSelf() {
    // If another menu has already published its layers, the pointers are no longer this scene's
    // and must stay; otherwise they are cleared before the groups go.
    if (app_.backGroup == backGroup.get()) app_.backGroup = app_.midGroup = app_.overlayGroup = nullptr;
    if (manager()) manager()->removeScene(name());
}

void AppScene::startSubject(const std::string& name) {
    auto& zt = *app_.ztSettings;
    zt["numberOfQuestionsRight"] = 0;
    app_.app.dispatch("onGameState", "button", {{"button", "play"}});
    // Dropping the old activity scene makes gotoScene build a new one, and the subject is stored
    // before that so the new scene can read it.
    app_.scenes().removeScene("scenegame");
    zt["training"] = name;
    app_.scenes().gotoScene("scenegame", {.effect = engine::Effect::SlideRight, .time = 500});
}
