#pragma once
// "scenemenu": the main menu, the first screen of every run. It is removed whenever it is
// left and built afresh at its next entry.
#include "ComponentScene.h"

class SceneMenu : public ComponentScene {
public:
    using ComponentScene::ComponentScene;
    void create(const engine::Json& params) override;
    void show(engine::ScenePhase phase, const engine::Json& params) override;
    void hide(engine::ScenePhase phase) override;
};
