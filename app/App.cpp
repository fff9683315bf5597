/*
 * Builds one run of the app and takes it down again. The constructor fills gaps in the engine
 * options, creates the engine and registers a factory for each scene, but shows nothing. start()
 * then creates the services one after another on the app bus, opens the main menu and notes each
 * finished step by name. The order matters: later steps read settings that earlier ones put in
 * place, and the destructor releases scenes and services while the engine they use still exists.
 */
#include "App.h"

#include "Classes/Ads/AdController.h"
#include "Classes/Utils/Database.h"
#include "Classes/Utils/Sound.h"
#include "Classes/Utils/DayStamp.h"
#include "Classes/Utils/Days.h"
#include "Classes/Utils/GameAnalytics.h"
#include "Classes/Utils/Performance.h"
#include "Classes/Utils/RateMe.h"
#include "Classes/Utils/SecondsTracker.h"
#include "Classes/keysettings.h"
#include "Classes/xpromo/popup.h"
#include "fonts.h"
#include "QV/sceneqv.h"
#include "QV/sceneSignUpOverlay.h"
#include "scenegame.h"
#include "scenelevelmenu.h"
#include "scenemenu.h"
#include "scenesettings.h"
#include "sceneinfo.h"
#include "scenetrainingmenu.h"
#include "scenesettings_old.h"
#include "scenecommoncore.h"

#include <chrono>

namespace {
engine::EngineOptions withAppDefaults(engine::EngineOptions opt) {
    if (opt.assetDir.empty()) opt.assetDir = PEMDOR_ASSET_DIR;
    if (opt.fonts.empty()) opt.fonts = appFonts();
    if (opt.title.empty()) opt.title = "Pemdor Grade 3";
    // Set without a check, unlike the three fields above, so a folder passed in by the caller is
    // replaced.
    opt.platform.appFolder = kAppFolder;
    return opt;
}
}  // namespace

// A seed of 0 takes the low 32 bits of the steady clock, so runs differ; any other seed gives a
// repeatable sequence.
App::App(AppOptions opt)
    : config_(std::move(opt.config)),
      engine_(std::make_unique<engine::Engine>(withAppDefaults(std::move(opt.engine)))),
      rng_(opt.seed ? opt.seed
                    : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {
    appGroup->name = "app";
    // The refused settings can be reported only from here on, because log() goes through the
    // engine.
    for (const auto& line : config_.refused) log(line);
    registerScenes();
}

// This also works when start() never ran: the service pointers are then null and reset() does
// nothing. That holds for quindarvel_ too, whose null deleter would be called only for a non-null
// pointer.
App::~App() {
    // Scenes and services listen on the buses and the engine; they go before either.
    quindarvel_.reset();
    engine_->scenes().destroyAll();
    gameAnalytics_.reset();
    sound_.reset();
    database_.reset();
    secondsTracker_.reset();
    days_.reset();
    performance_.reset();
    rateMe_.reset();
    adController_.reset();
    // The engine goes last because a component's destructor still cancels its timers and
    // transitions through it.
    engine_.reset();
}

std::unique_ptr<engine::Box> App::openBox(const std::string& id) {
    auto box = std::make_unique<engine::Box>(documentsDir(), id);
    // The watcher is given the box itself, not the pointer; handing ownership to the caller does
    // not move the box in memory.
    engine_->unsavedBoxes().watch(*box);
    return box;
}

int App::randomInt(int lo, int hi) {
    // The distribution requires lo <= hi, so reversed bounds are swapped: randomInt(9, 3) draws
    // from 3 to 9.
    if (hi < lo) std::swap(lo, hi);
    return std::uniform_int_distribution<int>(lo, hi)(rng_);
}

int64_t App::today() { return Classes::Utils::dayStamp(engine_->clock().epochSeconds()); }

// The factories run later and capture this, so the App must stay at one address and outlive the
// manager's use of them. The strings are the exact keys that gotoScene and removeScene take,
// including the space in "scenesettings old".
void App::registerScenes() {
    auto& s = engine_->scenes();
    s.registerScene("scenemenu", [this] { return std::make_unique<SceneMenu>(*this); });
    s.registerScene("scenelevelmenu", [this] { return std::make_unique<SceneLevelMenu>(*this); });
    s.registerScene("scenegame", [this] { return std::make_unique<SceneGame>(*this); });
    s.registerScene("QV.sceneqv", [this] { return std::make_unique<SceneQV>(*this); });
    s.registerScene("scenesettings", [this] { return std::make_unique<SceneSettings>(*this); });
    // Screens that no menu leads to; they are opened by their own buttons.
    s.registerScene("sceneinfo", [this] { return std::make_unique<SceneInfo>(*this); });
    s.registerScene("scenetrainingmenu", [this] { return std::make_unique<SceneTrainingMenu>(*this); });
    s.registerScene("scenesettings old", [this] { return std::make_unique<SceneSettingsOld>(*this); });
    s.registerScene("scenecommoncore", [this] { return std::make_unique<SceneCommonCore>(*this); });
    s.registerScene("classes.xpromo.popup", [this] { return std::make_unique<Classes::xpromo::popup>(*this); });
    // The overlay of the older family panels; only their own buttons show it.
    s.registerScene("QV.scenesignupoverlay", [this] { return std::make_unique<SceneSignUpOverlay>(*this); });
}

void App::start() {
    if (started_) return;
    // Set before any work, so a call made during start-up returns as well and no service is built
    // twice.
    started_ = true;
    using namespace Classes;
    const Params service{.scene = &app, .disp = appGroup.get()};

    noteStartupStep("app");
    noteStartupStep("QV");
    noteStartupStep("Classes.Class");

    // Must come before the services: ztSettings starts out null, and AdController::init
    // dereferences it straight away.
    keysettings(*this);
    noteStartupStep("Classes.keysettings");

    adController_ = std::make_unique<Ads::AdController>(*this);
    adController_->init(service);
    noteStartupStep("Classes.Ads.AdController");

    rateMe_ = std::make_unique<Utils::RateMe>(*this);
    noteStartupStep("Classes.Utils.RateMe");

    performance_ = std::make_unique<Utils::Performance>(*this);
    noteStartupStep("Classes.Utils.Performance");

    days_ = std::make_unique<Utils::Days>(*this);
    days_->init(service);
    noteStartupStep("Classes.Utils.Days");

    secondsTracker_ = std::make_unique<Utils::SecondsTracker>(*this);
    secondsTracker_->init(service);
    noteStartupStep("Classes.Utils.SecondsTracker");

    database_ = std::make_unique<Utils::Database>(*this);
    database_->init(service);
    noteStartupStep("Classes.Utils.Database");

    // The sound player listens on the app bus only and draws nothing.
    sound_ = std::make_unique<Utils::Sound>(*this);
    sound_->init({.scene = &app});
    noteStartupStep("Classes.Utils.Sound");

    log("main finished");
    // gameAnalytics() still returns null here, so code that runs while the menu opens cannot count
    // on it.
    engine_->scenes().gotoScene("scenemenu");
    noteStartupStep("scenemenu");

    gameAnalytics_ = std::make_unique<Utils::GameAnalytics>(*this);
    gameAnalytics_->init(service);
    noteStartupStep("Classes.Utils.GameAnalytics");

    // The platform's start event reaches the play-time tracker on the first frame.
    engine_->launch();
}
