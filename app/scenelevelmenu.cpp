#include "scenelevelmenu.h"

#include "App.h"
#include "Classes/Game/CharacterAnims2.h"
#include "Classes/Game/HomeBtn.h"

namespace {
struct SubjectButton {
    const char* name;
    const char* image;
    double w, fx, fy;
};
// Math on the left, grammar on the right, play-all beneath both.
const SubjectButton kButtons[] = {
    {"decimalsFractions", "deci-fractions-btn.png", 180, 0.18, 0.22},
    {"multiply", "multiplication-btn.png", 180, 0.38, 0.22},
    {"geometry", "geometry-btn.png", 180, 0.18, 0.40},
    {"measurement", "measurements-btn.png", 180, 0.38, 0.40},
    {"divide", "division-btn.png", 180, 0.28, 0.58},
    {"sentenceJumble", "sentence-jumble-btn.png", 180, 0.58, 0.22},
    {"partsOfSpeech", "parts-speech-btn.png", 180, 0.78, 0.22},
    {"syllables", "syllables-btn.png", 180, 0.58, 0.40},
    {"grammarAndTense", "grammar-tenses-btn.png", 180, 0.78, 0.40},
    {"spelling", "spelling-btn.png", 180, 0.68, 0.58},
    {"playAll", "play-all-btn.png", 261, 0.48, 0.74},
};
}  // namespace

void SceneLevelMenu::create(const engine::Json&) {
    makeLayers();
    publishLayers();
    auto bg = engine::newImage(backGroup.get(), "images/bg.png", 0, 0, 1024, 768);
    bg->anchorX = bg->anchorY = 0;
    bg->name = "levelMenuBackground";
    for (auto& b : kButtons) {
        auto img = engine::newImage(midGroup.get(), std::string("images/levelmenu/") + b.image,
                                    app_.screen._W * b.fx - 30, app_.screen._H * b.fy, b.w, 120);
        img->name = b.name;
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
    if (phase != engine::ScenePhase::Did) return;
    (*app_.ztSettings)["lastMenu"] = "scenemenu";
    if (app_.ztSettings->getBool("music")) app_.app.dispatch("onGameState", "musicPlay");
}

void SceneLevelMenu::hide(engine::ScenePhase phase) {
    if (phase == engine::ScenePhase::Did) removeSelf();
}

void SceneLevelMenu::destroy() { components_.clear(); }
