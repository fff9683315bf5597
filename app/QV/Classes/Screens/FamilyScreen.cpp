#include "QV/Classes/Screens/FamilyScreen.h"

#include "App.h"
#include "QV/Classes/Screens/ScreenNames.h"

#include <algorithm>

namespace QV::Classes::Screens {

namespace {
double timeOf(const engine::Json& params, double fallback) {
    if (params.is_object() && params.contains("time") && params["time"].is_number()) return params["time"].get<double>();
    return fallback;
}
}  // namespace

FamilyScreen::FamilyScreen(App& app, std::vector<std::string> screenNames, bool listensOnApp)
    : Component(app), names_(std::move(screenNames)), listensOnApp_(listensOnApp) {}

void FamilyScreen::init(const ::Classes::Params& p) {
    Component::init({.scene = nullptr, .disp = p.disp, .view = p.view});
    sceneBus_ = p.scene;
    if (sceneBus_) listen(*sceneBus_, "onQVState", [this](const engine::Event& e) { onQVState(e); });
    if (listensOnApp_) listen(app_.app, "onQVState", [this](const engine::Event& e) { onQVState(e); });
}

void FamilyScreen::startScreen() {
    if (group) group->y = app_.screen.dH;
}

void FamilyScreen::animIn(const engine::Json& params) {
    show(params);
    if (!group) return;
    app_.transitions().cancelObject(group.get());
    tween(group, {.y = 0}, {.time = timeOf(params, 500)});
}

void FamilyScreen::animOut(const engine::Json& params) {
    if (!group) return;
    app_.transitions().cancelObject(group.get());
    tween(group, {.y = app_.screen.dH}, {.time = timeOf(params, 300), .onComplete = [this] {
                                              hide();
                                              cleanUp();
                                          }});
}

void FamilyScreen::cleanUp() { clearGroup(); }

bool FamilyScreen::answersTo(const std::string& screen) const {
    return std::find(names_.begin(), names_.end(), screen) != names_.end();
}

void FamilyScreen::showOwnScreen() {
    startScreen();
    animIn({{"time", 500}});
}

void FamilyScreen::onQVState(const engine::Event& e) {
    if (e.phase != "showScreen") return;  // answer reports and other phases are not for screens
    std::string screen = e.str("screen");
    if (answersTo(screen)) {
        showOwnScreen();
        return;
    }
    animOut({{"time", 300}});
}

}  // namespace QV::Classes::Screens
