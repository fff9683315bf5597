#pragma once
// "scenegame": the activity scene. It builds the frame around the questions, the reward step
// and, last, the controller, which starts the first question at once.
#include "AppScene.h"
#include "Classes/Component.h"

#include <memory>
#include <vector>

namespace Classes::Game { class Controller; }

class SceneGame : public AppScene {
public:
    using AppScene::AppScene;
    void create(const engine::Json& params) override;
    void show(engine::ScenePhase phase, const engine::Json& params) override;
    void hide(engine::ScenePhase phase) override;
    void destroy() override;

    Classes::Game::Controller* controller() const { return controller_; }
    engine::Group* frontGroup() const { return overlayGroup.get(); }

private:
    std::vector<std::unique_ptr<Classes::Component>> components_;
    Classes::Game::Controller* controller_ = nullptr;
};
