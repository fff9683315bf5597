#pragma once
// "scenelevelmenu": the subject menu. Ten subject buttons and play-all; a tap stores the
// subject in ztSettings.training and slides to the activity scene.
#include "AppScene.h"
#include "Classes/Component.h"

#include <memory>
#include <vector>

class SceneLevelMenu : public AppScene {
public:
    using AppScene::AppScene;
    void create(const engine::Json& params) override;
    void show(engine::ScenePhase phase, const engine::Json& params) override;
    void hide(engine::ScenePhase phase) override;
    void destroy() override;
    void trainingChosen(const std::string& name);

private:
    std::vector<std::unique_ptr<Classes::Component>> components_;
};
