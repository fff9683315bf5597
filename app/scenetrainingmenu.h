#pragma once
// Not loaded by the running app; "scenetrainingmenu": twelve practice tiles on a map. A tap stores the tile's name in
// ztSettings.training and slides to the activity scene, as the subject buttons do.
#include "ComponentScene.h"

#include <string>
#include <vector>

struct TrainingTile {
    const char* image;  // under "images/trainingscreen/"
    double w, h, x, y;  // size and centre
    const char* name;   // what a tap stores in ztSettings.training
};

// The tiles in the order they are made: three columns of four.
const std::vector<TrainingTile>& trainingTiles();

class SceneTrainingMenu : public ComponentScene {
public:
    static constexpr double kDropFromY = -226;
    static constexpr double kDropMs = 800;

    using ComponentScene::ComponentScene;
    void create(const engine::Json& params) override;
    void show(engine::ScenePhase phase, const engine::Json& params) override;
    void hide(engine::ScenePhase phase) override;
    void destroy() override;
    void trainingChosen(const std::string& name);
};
