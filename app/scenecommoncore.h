#pragma once
// Not loaded by the running app; "scenecommoncore": the standards screen: a pink panel with a scrolling list over the menu
// background, and a home button to the subject menu.
#include "ComponentScene.h"

class SceneCommonCore : public ComponentScene {
public:
    using ComponentScene::ComponentScene;
    void create(const engine::Json& params) override;
    void show(engine::ScenePhase phase, const engine::Json& params) override;
    void hide(engine::ScenePhase phase) override;
};
