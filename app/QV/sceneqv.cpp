/*
 * Assembles the family area and connects its parts. The constructor makes the screens and runs the
 * settings set-up; create() then builds the layers, starts the two back-end clients and gives the
 * screens the scene's bus and a layer to draw in. Saving and logging out reach globals_ and parse_
 * through callbacks set here.
 */
#include "QV/sceneqv.h"

#include "App.h"
#include "QV/Classes/Screens/ScreenNames.h"

using namespace QV::Classes;

namespace {
// A headless run (tests, benchmarks) never touches the desktop's credential store.
std::unique_ptr<QV::Classes::Models::KeyStore> keyStoreFor(App& app) {
    if (app.engine().headless()) return std::make_unique<QV::Classes::Models::MemoryKeyStore>();
    return QV::Classes::Models::platformKeyStore();
}
}  // namespace

// The screens' constructors run before the body below, so on the first load the family box is not
// yet bound there; reading its keys belongs in init() or later.
SceneQV::SceneQV(App& app)
    : AppScene(app),
      globals_(std::make_unique<QV::QVGlobals>(app, keyStoreFor(app))),
      background_(app),
      hud_(app),
      avatar_(app),
      profile_(app),
      profileList_(app),
      profileInfo_(app),
      stats_(app),
      awards_(app),
      login_(app),
      signUp_(app),
      privacy_(app),
      apps_(app),
      settings_(app),
      signUpAd_(app),
      video_(app),
      addAChild_(app),
      addAChildAvatars_(app) {
    // Loading the family area runs the settings set-up, once per run.
    globals_->setUp();
}

SceneQV::~SceneQV() = default;

void SceneQV::create(const engine::Json&) {
    // Created from back to front: the top bar comes last and lies over the screens.
    backdropLayer = engine::newGroup(view.get(), "backdropLayer");
    screensLayer = engine::newGroup(view.get(), "screensLayer");
    topBarLayer = engine::newGroup(view.get(), "topBarLayer");

    // The back-end controller listens before the automatic log-in is asked for.
    parse_ = std::make_unique<QV::Classes::Models::ParseController>(app_, *globals_);
    parse_->init({.scene = &app_.app, .disp = screensLayer.get()});
    // Made before avatar_ is wired, since useParse() takes the bare pointer.
    parseRest_ = std::make_unique<QV::Classes::Models::Parse>(app_, globals_.get());
    if (app_.qvSettings->getBool("isLoggedIn")) app_.app.dispatch("onParseState", "autoLogin");


    background_.init({.scene = &bus, .disp = backdropLayer.get()});
    // The save callbacks go through QVGlobals::save(), because saving the box directly would not
    // put changed secrets in the key store.
    hud_.saveBox = [this] { globals_->save(); };
    hud_.init({.scene = &bus, .disp = topBarLayer.get()});
    avatar_.useParse(parseRest_.get());
    avatar_.init({.scene = &bus, .disp = screensLayer.get()});
    privacy_.init({.scene = &bus, .disp = screensLayer.get()});
    profile_.init({.scene = &bus, .disp = screensLayer.get()});
    profileList_.init({.scene = &bus, .disp = screensLayer.get()});
    profileInfo_.init({.scene = &bus, .disp = screensLayer.get()});
    stats_.init({.scene = &bus, .disp = screensLayer.get()});
    awards_.init({.scene = &bus, .disp = screensLayer.get()});
    apps_.init({.scene = &bus, .disp = screensLayer.get()});
    settings_.saveBox = [this] { globals_->save(); };
    settings_.endSession = [this] { parse_->logOut(); };
    settings_.init({.scene = &bus, .disp = screensLayer.get()});
    login_.init({.scene = &bus, .disp = screensLayer.get()});
    signUp_.init({.scene = &bus, .disp = screensLayer.get()});
    signUpAd_.init({.scene = &bus, .disp = screensLayer.get()});
    video_.init({.scene = &bus, .disp = screensLayer.get()});
    addAChild_.fields().saveBox = [this] { globals_->save(); };
    addAChild_.init({.scene = &bus, .disp = screensLayer.get()});
    addAChildAvatars_.init({.scene = &bus, .disp = screensLayer.get()});
}

void SceneQV::show(engine::ScenePhase phase, const engine::Json&) {
    if (phase != engine::ScenePhase::Did) return;
    auto& qv = *app_.qvSettings;
    // The set-up leaves 7 in activeScreen, so the first entry asks for the weekly report and
    // records 8; an entry that finds 8 sends nothing.
    if (qv.getNumber("activeScreen") != 8) {
        bus.dispatch("onQVState", "showScreen", {{"screen", Screens::kStatsScreen}});
        qv["activeScreen"] = 8;
    }
}
