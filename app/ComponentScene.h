#pragma once
// A scene built of components: it owns them in the order they were made, and they go, with
// all they drew and listen to, when the scene is destroyed.
#include "AppScene.h"
#include "Classes/Component.h"

#include <memory>
#include <vector>

class ComponentScene : public AppScene {
public:
    using AppScene::AppScene;
    void destroy() override { components_.clear(); }

    // The first component of type T, or null.
    template <class T>
    T* component() {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

protected:
    std::vector<std::unique_ptr<Classes::Component>> components_;
};
