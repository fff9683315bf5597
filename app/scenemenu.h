#pragma once
// "scenemenu": the main menu, the first screen of every run. It is removed whenever it is
// left and built afresh at its next entry.
#include "AppScene.h"
#include "Classes/Component.h"

#include <memory>
#include <vector>

class SceneMenu : public AppScene {
public:
    using AppScene::AppScene;
    void create(const engine::Json& params) override;
    void show(engine::ScenePhase phase, const engine::Json& params) override;
    void hide(engine::ScenePhase phase) override;
    void destroy() override;

private:
    std::vector<std::unique_ptr<Classes::Component>> components_;
};
