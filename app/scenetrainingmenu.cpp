/*
 * Lays out practice tiles from a fixed table over a map and starts a subject when one is tapped.
 * create fills the three layers, and each tile drops from a common height to its own place. A tap
 * hands the tile's name to trainingChosen, which passes it to startSubject. destroy stops the
 * drops and releases the components.
 */
#include "scenetrainingmenu.h"

#include "App.h"
#include "Classes/Game/CharacterAnims.h"
#include "Classes/Game/HomeBtn.h"

const std::vector<TrainingTile>& trainingTiles() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<TrainingTile> tiles = {
        {"numbers.png", 196, 177, 415, 150, "bubbleNumbers"},
        {"biggest.png", 195, 174, 415, 330, "bubbleNumbersBiggerSmaller"},
        {"set.png", 195, 173, 420, 510, "bubbleSets"},
        {"missing.png", 191, 171, 410, 685, "missingNumber"},
        {"next.png", 196, 171, 630, 95, "patterns"},
        {"tracing.png", 194, 169, 640, 270, "firstLetter"},
        {"spell.png", 195, 170, 635, 450, "spelling"},
        {"shapes.png", 190, 164, 635, 640, "lineDrawingShapes"},
        {"line-numbers.png", 196, 177, 870, 105, "lineDrawingNumbers"},
        {"line-objects.png", 195, 174, 870, 280, "lineDrawingObjects"},
        {"line-colors.png", 195, 172, 875, 460, "lineDrawingColors"},
        {"patterns.png", 191, 171, 865, 650, "patternsHard"},
    };
    return tiles;
}

void SceneTrainingMenu::create(const engine::Json&) {
    makeLayers();
    publishLayers();
    for (const char* path : {"images/bg.png", "images/trainingscreen/map.png"}) {
        auto img = engine::newImage(backGroup.get(), path, 0, 0, 1024, 768);
        img->anchorX = img->anchorY = 0;
    }
    // The map is made second, so it is the last child here; swapping the paths would name the
    // background instead.
    backGroup->children().back()->name = "trainingMap";

    auto character = std::make_unique<Classes::Game::CharacterAnims>(app_);
    character->staticInit({.scene = &bus, .disp = overlayGroup.get(), .view = view.get()});
    components_.push_back(std::move(character));

    for (const auto& t : trainingTiles()) {
        auto tile = engine::newImage(midGroup.get(), std::string("images/trainingscreen/") + t.image, t.x,
                                     kDropFromY, t.w, t.h);
        tile->name = t.name;
        std::string name = t.name;
        // Live from the moment it is made, also while it drops in.
        tile->onTap([this, name](const engine::TouchEvent&) {
            trainingChosen(name);
            return true;
        });
        // The time is the same whatever the distance: a tile ending at 150 travels 376 units and
        // one ending at 685 travels 911.
        app_.transitions().to(tile, {.y = t.y}, {.time = kDropMs, .owner = view.get()});
    }

    auto home = std::make_unique<Classes::Game::HomeBtn>(app_);
    home->init({.scene = &bus, .disp = midGroup.get(), .view = view.get()});
    components_.push_back(std::move(home));
}

void SceneTrainingMenu::trainingChosen(const std::string& name) { startSubject(name); }

void SceneTrainingMenu::show(engine::ScenePhase phase, const engine::Json&) {
    if (phase != engine::ScenePhase::Did) return;
    if (app_.ztSettings->getBool("music")) app_.app.dispatch("onGameState", "musicPlay");
}

void SceneTrainingMenu::hide(engine::ScenePhase phase) {
    if (phase == engine::ScenePhase::Did) removeSelf();
}

void SceneTrainingMenu::destroy() {
    // The drops were started with the view as owner, not the scene, so the same key is needed to
    // cancel them.
    app_.transitions().cancelOwner(view.get());
    components_.clear();
}
