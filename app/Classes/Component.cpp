/*
 * Implements the life cycle shared by the components: init() joins a bus and a parent group, and
 * dispose() undoes the listening, drawing and pending work. Timers and transitions started through
 * the helpers carry this object as owner, so they can be cancelled together.
 */
#include "Classes/Component.h"

#include "App.h"

namespace Classes {

Component::Component(App& app) : Class(app.timers()), app_(app) {}

Component::~Component() {
    // Listeners go first so that no event reaches a component being destroyed; its timers are
    // cancelled afterwards by the base class destructor.
    listeners_.clear();
    app_.transitions().cancelOwner(this);
    if (group) group->removeSelf();
}

void Component::init(const Params& p) {
    // Without this, a second init() would leave the old subscription in place and onGameState()
    // would run for both.
    stopListening();
    bus_ = p.scene;
    group = std::make_shared<engine::Group>();
    disp = p.disp ? p.disp : p.view;
    if (disp) disp->insert(group);
    if (bus_) listen(*bus_, "onGameState", [this](const engine::Event& e) { onGameState(e); });
}

void Component::show(const engine::Json&) {
    if (group) group->isVisible = true;
}

void Component::hide() {
    if (group) group->isVisible = false;
}

void Component::animIn(const engine::Json& params) { show(params); }

void Component::animOut(const engine::Json& params) {
    if (!group) return;
    // Missing, null or non-numeric times fall back to 500 ms.
    double time = params.is_object() && params.contains("time") && params["time"].is_number() ? params["time"].get<double>() : 500;
    tween(group, {.alpha = group->alpha}, {.time = time, .onComplete = [this] { hide(); }});
}

// Leaves a fresh empty group in disp, so drawing can go on, but events arrive again only after
// another init().
void Component::dispose() {
    stopListening();
    cancelTimersAndTweens();
    clearGroup();
}

void Component::clearGroup() {
    if (group) {
        // Cancelled by object as well as by owner, since a transition on this group may have been
        // started by someone else.
        app_.transitions().cancelObject(group.get());
        group->removeSelf();
    }
    group = std::make_shared<engine::Group>();
    if (disp) disp->insert(group);
}

void Component::listen(engine::Bus& bus, const std::string& eventName, engine::Bus::Listener fn) {
    listeners_.push_back(bus.listen(eventName, std::move(fn)));
}

void Component::stopListening() { listeners_.clear(); }

engine::TimerHandle Component::after(double ms, std::function<void()> fn) {
    return app_.timers().after(ms, std::move(fn), this);
}

engine::TimerHandle Component::onFrame(std::function<void(double)> fn) {
    return app_.timers().onFrame(std::move(fn), this);
}

engine::TimerHandle Component::tween(const engine::DisplayPtr& obj, engine::Props to, engine::TweenOptions opt) {
    // Replaces any owner the caller set; otherwise cancelTimersAndTweens() would miss this
    // transition.
    opt.owner = this;
    return app_.transitions().to(obj, to, std::move(opt));
}

void Component::cancelTimersAndTweens() {
    app_.timers().cancelOwner(this);
    app_.transitions().cancelOwner(this);
    // A pending wait() is owned by this object and was cancelled above, so its callback will not
    // run to clear the handle.
    waitEF = {};
}

}  // namespace Classes
