#pragma once
// "scenegame": the activity scene. It builds the frame around the questions, the reward step
// and, last, the controller, which starts the first question at once.
#include "ComponentScene.h"

namespace Classes::Game { class Controller; }

class SceneGame : public ComponentScene {
public:
    using ComponentScene::ComponentScene;
    void create(const engine::Json& params) override;
    void show(engine::ScenePhase phase, const engine::Json& params) override;
    void hide(engine::ScenePhase phase) override;
    void destroy() override;

    Classes::Game::Controller* controller() const { return controller_; }
    engine::Group* frontGroup() const { return overlayGroup.get(); }

private:
    Classes::Game::Controller* controller_ = nullptr;
};
