/*
 * Shows one button per subject plus play-all and starts the chosen one. menuButtons() turns the
 * activity table into a button list, create() draws it, and a tap passes the button's name through
 * trainingChosen() to startSubject(). The character and home button are components held in
 * components_.
 */
#include "scenelevelmenu.h"

#include "App.h"
#include "Classes/Game/ActivityTable.h"
#include "Classes/Game/CharacterAnims2.h"
#include "Classes/Game/HomeBtn.h"

namespace {
struct MenuButton {
    std::string name;
    std::string image;
    // Width in stage units, then the position as fractions of the screen.
    double w, fx, fy;
};
// The subjects of the activity table, then play-all beneath both columns.
std::vector<MenuButton> menuButtons() {
    std::vector<MenuButton> buttons;
    for (const auto& s : Classes::Game::subjectTable()) buttons.push_back({s.key, s.image, s.width, s.fx, s.fy});
    // This name reaches startSubject() just as a subject key does, so it must not equal a key in
    // the table.
    buttons.push_back({"playAll", "play-all-btn.png", 261, 0.48, 0.74});
    return buttons;
}
}  // namespace

void SceneLevelMenu::create(const engine::Json&) {
    makeLayers();
    publishLayers();
    auto bg = engine::newImage(backGroup.get(), "images/bg.png", 0, 0, 1024, 768);
    bg->anchorX = bg->anchorY = 0;
    bg->name = "levelMenuBackground";
    for (const auto& b : menuButtons()) {
        // On a screen 1024 wide, play-all's fraction of 0.48 gives 491.52, less 30, so x is
        // 461.52.
        auto img = engine::newImage(midGroup.get(), "images/levelmenu/" + b.image, app_.screen._W * b.fx - 30,
                                    app_.screen._H * b.fy, b.w, 120);
        img->name = b.name;
        // Copied because the button list is gone once the loop ends, while the tap handler stays.
        std::string name = b.name;
        img->onTap([this, name](const engine::TouchEvent&) {
            trainingChosen(name);
            return true;
        });
    }
    auto character = std::make_unique<Classes::Game::CharacterAnims2>(app_);
    character->staticInit({.scene = &bus, .disp = overlayGroup.get(), .view = view.get()});
    components_.push_back(std::move(character));
    auto home = std::make_unique<Classes::Game::HomeBtn>(app_);
    home->init({.scene = &bus, .disp = midGroup.get(), .view = view.get()});
    components_.push_back(std::move(home));
}

void SceneLevelMenu::trainingChosen(const std::string& name) { startSubject(name); }

void SceneLevelMenu::show(engine::ScenePhase phase, const engine::Json&) {
    // Skips the earlier phase, so the code below runs once per showing.
    if (phase != engine::ScenePhase::Did) return;
    (*app_.ztSettings)["lastMenu"] = "scenemenu";
    if (app_.ztSettings->getBool("music")) app_.app.dispatch("onGameState", "musicPlay");
}

void SceneLevelMenu::hide(engine::ScenePhase phase) {
    if (phase == engine::ScenePhase::Did) removeSelf();
}
