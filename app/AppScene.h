#pragma once
// A scene of the app: its view with the three layer groups (back, middle, overlay) and the
// App it belongs to.
#include "engine/scene/Scene.h"

#include <string>

class App;

class AppScene : public engine::Scene {
public:
    explicit AppScene(App& app) : app_(app) {}

protected:
    // Inserts back, middle and overlay into the view, in that order.
    void makeLayers();
    // Publishes the layers as the app's current menu layers.
    void publishLayers();
    // Removes this scene once it has left the screen.
    void removeSelf();
    // A subject button's action: a new run of that subject in a fresh activity scene.
    void startSubject(const std::string& name);

    App& app_;
    engine::GroupPtr backGroup, midGroup, overlayGroup;
};
