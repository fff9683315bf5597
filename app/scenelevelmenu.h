#pragma once
// "scenelevelmenu": the subject menu. Ten subject buttons and play-all; a tap stores the
// subject in ztSettings.training and slides to the activity scene.
#include "ComponentScene.h"

#include <string>

class SceneLevelMenu : public ComponentScene {
public:
    using ComponentScene::ComponentScene;
    void create(const engine::Json& params) override;
    void show(engine::ScenePhase phase, const engine::Json& params) override;
    void hide(engine::ScenePhase phase) override;
    void trainingChosen(const std::string& name);
};
