#pragma once
// Not loaded by the running app; "scenecommoncore": the standards screen: a pink panel with a scrolling list over the menu
// background, and a home button to the subject menu.
#include "AppScene.h"
#include "Classes/Component.h"

#include <memory>
#include <vector>

class SceneCommonCore : public AppScene {
public:
    using AppScene::AppScene;
    void create(const engine::Json& params) override;
    void show(engine::ScenePhase phase, const engine::Json& params) override;
    void hide(engine::ScenePhase phase) override;
    void destroy() override;

    template <class T>
    T* component() {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

private:
    std::vector<std::unique_ptr<Classes::Component>> components_;
};
