#pragma once
// "QV.sceneqv": the family area. For now a backdrop with a Home button back to the main menu.
#include "AppScene.h"

class SceneQV : public AppScene {
public:
    using AppScene::AppScene;
    void create(const engine::Json& params) override;
};
