/*
 * Builds the top bar from a picture and three child components, and rebuilds it when a login event
 * arrives. init does the lasting part, keeping the scene's bus and subscribing, while start does
 * the drawing, so a reset can repeat start without subscribing twice.
 */
#include "QV/Classes/HUD/HUD.h"

#include "App.h"

namespace QV::Classes::HUD {

HUD::HUD(App& app) : Component(app), home_(app), stats_(app), avatar_(app) {}

void HUD::init(const ::Classes::Params& p) {
    Component::init({.scene = nullptr, .disp = p.disp, .view = p.view});
    sceneBus_ = p.scene;
    auto onState = [this](const engine::Event& e) { onQVState(e); };
    if (sceneBus_) listen(*sceneBus_, "onQVState", onState);
    listen(app_.app, "onQVState", onState);
    start();
}

void HUD::start() {
    group->name = "qvHUD";
    auto bar = engine::newImage(group.get(), "images/qv/hud/hud-bg.png", 0, 0, 1024, 115);
    bar->anchorX = bar->anchorY = 0;
    bar->name = "hudBar";
    home_.init({.scene = sceneBus_, .disp = group.get(), .extra = {{"x", 5}, {"y", 5}}});
    stats_.init({.scene = sceneBus_, .disp = group.get(), .extra = {{"x", 450}, {"y", 5}}});
    // Handed over before the badge is initialised and again at each start, so a save set on the
    // bar later reaches the badge at the next reset.
    avatar_.saveBox = saveBox;
    avatar_.init({.scene = sceneBus_, .disp = group.get(), .extra = {{"x", 880}, {"y", 3}}});
}

void HUD::resetHUD() {
    // The children are disposed before the bar's group is cleared, and start then initialises the
    // same three objects again.
    home_.dispose();
    stats_.dispose();
    avatar_.dispose();
    clearGroup();
    start();
}

void HUD::onQVState(const engine::Event& e) {
    if (e.phase == "loggedIn" || e.phase == "autoLoggedIn") {
        app_.log("is logged in is: " + std::string(app_.qvSettings->getBool("isLoggedIn") ? "true" : "false"));
        resetHUD();
    }
}

}  // namespace QV::Classes::HUD
