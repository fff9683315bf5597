#pragma once
// A scene: a view group with its own event bus, and the create / show / hide / destroy phases
// the scene manager calls.
#include "display/Display.h"
#include "event/Bus.h"

#include <memory>
#include <string>

namespace engine {

class SceneManager;

enum class ScenePhase { Will, Did };

class Scene {
public:
    Scene() : view(std::make_shared<Group>()), bus("scene") {}
    virtual ~Scene() = default;

    virtual void create(const Json& /*params*/) {}
    virtual void show(ScenePhase /*phase*/, const Json& /*params*/) {}
    virtual void hide(ScenePhase /*phase*/) {}
    virtual void destroy() {}
    // Called on the scene below an overlay when the overlay hides.
    virtual void overlayEnded(const std::string& /*overlayName*/) {}

    const std::string& name() const { return name_; }
    SceneManager* manager() const { return manager_; }

    GroupPtr view;
    Bus bus;  // scene-local events, carried by the view

private:
    friend class SceneManager;
    std::string name_;
    SceneManager* manager_ = nullptr;
    bool created_ = false;
};

}  // namespace engine
