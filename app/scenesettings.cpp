#include "scenesettings.h"

#include "App.h"
#include "Classes/Settings/ContactBtn.h"
#include "Classes/Settings/Credits.h"
#include "Classes/Settings/FbBtn.h"
#include "Classes/Settings/MoreGames.h"
#include "Classes/Settings/MusicBtn.h"
#include "Classes/Settings/PrivacyPolicy.h"
#include "Classes/Settings/RateBtn.h"
#include "Classes/Utils/RateMe.h"

namespace {
constexpr double kBoardW = 700, kBoardH = 600;
constexpr double kCloseSize = 64;  // "images/info/close-btn.png" at its own size
}  // namespace

void SceneSettings::create(const engine::Json&) {
    under_ = manager() ? manager()->current() : nullptr;
    underBack_ = app_.backGroup, underMid_ = app_.midGroup, underOverlay_ = app_.overlayGroup;
    closing_ = false;
    makeLayers();
    publishLayers();
    // While it fades in the overlay is still transparent; it takes touches all the same, so a
    // second tap on the menu's settings button cannot open a second overlay.
    view->isHitTestable = true;

    auto dim = engine::newRect(backGroup.get(), 0, 0, 1024, 768, engine::Color{0, 0, 0, 1});
    dim->anchorX = dim->anchorY = 0;
    dim->alpha = 0.5;
    dim->name = "settingsDim";
    dim->isHitTestable = true;
    // The main menu underneath takes no touches while the overlay is up.
    dim->onTouch([](const engine::TouchEvent&) { return true; });
    dim->onTap([](const engine::TouchEvent&) { return true; });

    const double bx = 512, by = 380;
    engine::newImage(backGroup.get(), "images/info/board.png", bx, by, kBoardW, kBoardH)->name = "settingsBoard";
    auto cross = engine::newImage(backGroup.get(), "images/info/close-btn.png", bx + 0.45 * kBoardW,
                                  by - 0.4 * kBoardH, kCloseSize, kCloseSize);
    cross->name = "settingsCloseBtn";
    cross->onTap([this](const engine::TouchEvent&) {
        close();
        return true;
    });

    using namespace Classes::Settings;
    auto add = [&](std::unique_ptr<Classes::Component> c) {
        c->init({.scene = &bus, .disp = view.get(), .view = view.get()});
        components_.push_back(std::move(c));
    };
    add(std::make_unique<MoreGames>(app_));
    add(std::make_unique<Credits>(app_));
    add(std::make_unique<PrivacyPolicy>(app_));
    add(std::make_unique<MusicBtn>(app_));
    add(std::make_unique<FbBtn>(app_));
    add(std::make_unique<ContactBtn>(app_));
    add(std::make_unique<RateBtn>(app_));
    if (auto* rate = app_.rateMe()) rate->init({.scene = &bus, .disp = view.get(), .view = view.get()});
}

void SceneSettings::close() {
    if (closing_) return;
    closing_ = true;
    app_.app.dispatch("onGameState", "button", {{"button", "close"}});
    app_.scenes().hideOverlay(engine::Effect::FromTop, 500);
}

void SceneSettings::hide(engine::ScenePhase phase) {
    if (phase != engine::ScenePhase::Did) return;
    const bool published = app_.backGroup == backGroup.get();
    removeSelf();
    // The menu underneath is on screen again: its layers are the current ones once more.
    if (published && manager() && manager()->current() == under_ && under_) {
        app_.backGroup = underBack_;
        app_.midGroup = underMid_;
        app_.overlayGroup = underOverlay_;
    }
}

void SceneSettings::destroy() { components_.clear(); }
