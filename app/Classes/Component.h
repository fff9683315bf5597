#pragma once
// The shape every component keeps: set up with {scene, disp}, it owns one display group in
// disp and listens to onGameState on its bus. What it drew and every listener, timer and
// transition it made go when it is disposed or set up again.
#include "Classes/Class.h"
#include "engine/anim/Transitions.h"
#include "engine/display/Display.h"
#include "engine/event/Bus.h"

#include <vector>

class App;

namespace Classes {

struct Params {
    engine::Bus* scene = nullptr;     // the bus: a scene's bus or the app bus
    engine::Group* disp = nullptr;    // the parent group of the component's group
    engine::Group* view = nullptr;    // the scene's view, used when disp is absent
    engine::Json extra = engine::Json::object();
};

class Component : public Class {
public:
    explicit Component(App& app);
    ~Component() override;

    // Remembers the bus, makes a visible group in disp (or the scene's view) and listens
    // to onGameState there. A second init replaces the bus, group and disp.
    virtual void init(const Params& p);
    virtual void show(const engine::Json& params = {});
    virtual void hide();
    virtual void animIn(const engine::Json& params = {});
    virtual void animOut(const engine::Json& params = {});
    virtual void onGameState(const engine::Event& /*e*/) {}
    // Frees what the component drew and stops its listeners, timers and transitions.
    virtual void dispose();

    engine::GroupPtr group;
    engine::Group* disp = nullptr;
    engine::Bus* bus() const { return bus_; }

protected:
    // Removes the group and puts a fresh, empty, visible one into disp in its place.
    void clearGroup();
    void listen(engine::Bus& bus, const std::string& eventName, engine::Bus::Listener fn);
    void stopListening();
    // Timers and transitions owned by this component.
    engine::TimerHandle after(double ms, std::function<void()> fn);
    engine::TimerHandle onFrame(std::function<void(double)> fn);
    engine::TimerHandle tween(const engine::DisplayPtr& obj, engine::Props to, engine::TweenOptions opt = {});
    void cancelTimersAndTweens();

    App& app_;
    engine::Bus* bus_ = nullptr;
    std::vector<engine::ListenerHandle> listeners_;
};

}  // namespace Classes
