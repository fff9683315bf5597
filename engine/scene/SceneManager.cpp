/*
 * Moves between named scenes and lays an overlay over them, running the create, show, hide and
 * destroy hooks around the animations. gotoScene() records the move in move_ and starts the
 * tweens; finishMove() ends it when the arrival completes, or settleMove() cuts it short when
 * another scene is asked for first. Overlays follow their own path through overlay_ and hiding_.
 * Hooks may call back into the manager, so depth_ counts the calls in progress, and
 * flushRemovals() destroys scenes only once it is back at 0.
 */
#include "scene/SceneManager.h"

#include <algorithm>

namespace engine {

SceneManager::SceneManager(Group& stage, Transitions& transitions, Logger& log, double stageW, double stageH)
    : stage_(stage), tweens_(transitions), log_(log), w_(stageW), h_(stageH) {
    sceneLayer_ = newGroup(&stage_, "sceneLayer");
    overlayLayer_ = newGroup(&stage_, "overlayLayer");
}

SceneManager::~SceneManager() { destroyAll(); }

void SceneManager::destroyAll() {
    current_ = nullptr;
    overlay_ = nullptr;
    move_.reset();
    busy_ = 0;
    pendingRemovals_.clear();
    while (!scenes_.empty()) destroyScene(scenes_.begin()->first);
}

void SceneManager::registerScene(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

Scene* SceneManager::get(const std::string& name) const {
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : it->second.get();
}

std::vector<std::string> SceneManager::loadedScenes() const {
    std::vector<std::string> out;
    for (auto& [n, s] : scenes_) out.push_back(n);
    return out;
}

Scene* SceneManager::obtain(const std::string& name, const Json& params) {
    auto& slot = scenes_[name];
    if (!slot) {
        slot = factories_[name]();
        slot->name_ = name;
        slot->manager_ = this;
        slot->view->name = name;
    }
    if (!slot->created_) {
        // Set before create() runs, so a create() that leads back here does not run a second time.
        // Later visits skip create(), and their params reach the scene through show() alone.
        slot->created_ = true;
        slot->create(params);
    }
    return slot.get();
}

void SceneManager::animate(Scene* in, Scene* out, const SceneOptions& opt, std::function<void()> done) {
    double t = std::max(0.0, opt.time);
    auto slide = [&](double inX, double inY, double outX, double outY, bool moveOut) {
        in->view->x = inX;
        in->view->y = inY;
        // done hangs on the arriving view's tween, as there may be no leaving view. With w_ 320,
        // SlideLeft brings the new scene from x 320 to 0 while the old one goes from 0 to -320;
        // the From effects leave the old one where it is.
        tweens_.to(in->view, {.x = 0.0, .y = 0.0}, {.time = t, .easing = easing::outQuad, .onComplete = done});
        if (out && moveOut) tweens_.to(out->view, {.x = outX, .y = outY}, {.time = t, .easing = easing::outQuad});
    };
    switch (opt.effect) {
        // done runs before animate() returns, so callers must have busy_ and their own state set
        // beforehand.
        case Effect::None: done(); return;
        case Effect::SlideLeft: slide(w_, 0, -w_, 0, true); return;
        case Effect::SlideRight: slide(-w_, 0, w_, 0, true); return;
        case Effect::SlideUp: slide(0, h_, 0, -h_, true); return;
        case Effect::SlideDown: slide(0, -h_, 0, h_, true); return;
        case Effect::FromBottom: slide(0, h_, 0, 0, false); return;
        case Effect::FromTop: slide(0, -h_, 0, 0, false); return;
        case Effect::FromLeft: slide(-w_, 0, 0, 0, false); return;
        case Effect::FromRight: slide(w_, 0, 0, 0, false); return;
        case Effect::CrossFade:
            in->view->alpha = 0;
            tweens_.to(in->view, {.alpha = 1.0}, {.time = t, .onComplete = done});
            if (out) tweens_.to(out->view, {.alpha = 0.0}, {.time = t});
            return;
        case Effect::Fade:
            in->view->alpha = 0;
            // One after the other: with time 400 the old view fades over the first 200, and the
            // new one waits 200, then appears over the next 200.
            if (out) tweens_.to(out->view, {.alpha = 0.0}, {.time = t / 2});
            tweens_.to(in->view, {.alpha = 1.0}, {.time = t / 2, .delay = t / 2, .onComplete = done});
            return;
    }
}

bool SceneManager::gotoScene(const std::string& name, SceneOptions opt) {
    if (!knows(name)) {
        log_.log("scene manager: no scene named \"" + name + "\"; staying on \"" + currentName() + "\"");
        return false;
    }
    if (current_ && current_->name() == name) return true;
    ++depth_;
    Scene* out = current_;
    // A move still under way ends here: its leaving scene is gone at once (or comes back, when
    // it is the one asked for), and the scene it was bringing in leaves without being shown.
    if (move_) settleMove(name);
    Scene* in = obtain(name, opt.params);
    tweens_.cancelObject(in->view.get());
    unblock(in);
    in->view->x = 0;
    in->view->y = 0;
    in->view->alpha = 1;
    in->view->isVisible = true;
    sceneLayer_->insert(in->view);
    current_ = in;
    if (out) {
        tweens_.cancelObject(out->view.get());
        out->hide(ScenePhase::Will);
        block(out);
    }
    in->show(ScenePhase::Will, opt.params);
    ++busy_;
    const uint64_t id = ++moves_;
    // Names are kept, not pointers, because either scene may be destroyed before the move ends;
    // get() then gives null. This must be set before animate(), which may finish at once.
    move_ = Move{id, name, out ? out->name() : "", opt.params};
    animate(in, out, opt, [this, id]() {
        // A completion from a replaced move is ignored: if move 4 gave way to move 5, its id no
        // longer matches.
        if (move_ && move_->id == id) finishMove();
    });
    --depth_;
    flushRemovals();
    return true;
}

void SceneManager::finishMove() {
    // Copied and cleared before the hooks run, since a hook may call gotoScene() and set a new
    // move_.
    Move m = *move_;
    move_.reset();
    ++depth_;
    --busy_;
    if (Scene* o = get(m.outName); o && o != current_) leave(o);
    // Only the scene that is still current is shown: one that was left again during its
    // arrival never hears that it arrived.
    if (Scene* in = get(m.inName); in && in == current_) in->show(ScenePhase::Did, m.params);
    --depth_;
    flushRemovals();
}

// Ends the running move early; move_ must be set. Going from A to B and then to C midway, A gets
// hide(Did) here, while B gets hide(Will) from gotoScene() and no show(Did) for that arrival.
void SceneManager::settleMove(const std::string& next) {
    Move m = *move_;
    move_.reset();
    --busy_;
    if (Scene* o = get(m.outName)) {
        if (o->name() == next) {
            // Called back while leaving: it stays, and its leaving never finishes.
            tweens_.cancelObject(o->view.get());
            unblock(o);
        } else if (o != current_) {
            leave(o);
        }
    }
}

// The scene object stays in scenes_ with created_ set, so a later gotoScene() reuses it. Its view
// is off the stage and reset by the time hide(Did) runs.
void SceneManager::leave(Scene* o) {
    tweens_.cancelObject(o->view.get());
    unblock(o);
    o->view->removeSelf();
    o->view->x = 0;
    o->view->y = 0;
    o->view->alpha = 1;
    o->hide(ScenePhase::Did);
}

void SceneManager::block(Scene* s) {
    // An invisible sheet over the whole of the leaving scene, moving with it, takes every tap
    // and touch that would reach the scene beneath it.
    auto sheet = newRect(s->view.get(), 0, 0, w_, h_, Color{0, 0, 0, 0});
    sheet->name = "sceneLeaving";
    sheet->anchorX = sheet->anchorY = 0;
    sheet->isVisible = false;
    sheet->isHitTestable = true;
    sheet->onTap([](const TouchEvent&) { return true; });
    sheet->onTouch([](const TouchEvent&) { return true; });
    blockers_[s->name()] = sheet;
}

void SceneManager::unblock(Scene* s) {
    auto it = blockers_.find(s->name());
    if (it == blockers_.end()) return;
    if (auto sheet = it->second.lock()) sheet->removeSelf();
    blockers_.erase(it);
}

bool SceneManager::showOverlay(const std::string& name, SceneOptions opt) {
    if (!knows(name)) {
        log_.log("scene manager: no overlay named \"" + name + "\"");
        return false;
    }
    if (overlay_) hideOverlay();
    ++depth_;
    Scene* ov = obtain(name, opt.params);
    if (hiding_ == name) {
        // Still leaving from its last showing: that exit is dropped.
        tweens_.cancelObject(ov->view.get());
        unblock(ov);
        hiding_.clear();
        --busy_;
    }
    overlay_ = ov;
    overlayModal_ = opt.isModal;
    ov->view->x = ov->view->y = 0;
    ov->view->alpha = 1;
    ov->view->isVisible = true;
    overlayLayer_->insert(ov->view);
    ov->show(ScenePhase::Will, opt.params);
    ++busy_;
    Json params = opt.params;
    animate(ov, nullptr, opt, [this, ov, params]() {
        --busy_;
        // An overlay hidden during its entrance is no longer overlay_ and does not hear show(Did).
        if (overlay_ == ov) ov->show(ScenePhase::Did, params);
    });
    --depth_;
    flushRemovals();
    return true;
}

void SceneManager::hideOverlay(Effect effect, double time) {
    if (!overlay_) return;
    Scene* ov = overlay_;
    overlay_ = nullptr;
    overlayModal_ = false;
    ++depth_;
    ov->hide(ScenePhase::Will);
    block(ov);
    std::string name = ov->name();
    hiding_ = name;
    // Looks the overlay up by name because it may be gone by the end of the exit. Unlike a scene
    // left through gotoScene(), an overlay is queued for removal here, so a later showing starts
    // with a new object.
    auto done = [this, name]() {
        ++depth_;
        --busy_;
        if (hiding_ == name) hiding_.clear();
        // Shown again while it was hiding: the new showing keeps it.
        if (Scene* o = get(name); o && o != overlay_) {
            unblock(o);
            o->view->removeSelf();
            o->hide(ScenePhase::Did);
            pendingRemovals_.push_back(name);
        }
        if (current_) current_->overlayEnded(name);
        --depth_;
        flushRemovals();
    };
    ++busy_;
    double t = std::max(0.0, time);
    tweens_.cancelObject(ov->view.get());
    switch (effect) {
        case Effect::FromTop:
        case Effect::SlideUp: tweens_.to(ov->view, {.y = -h_}, {.time = t, .onComplete = done}); break;
        case Effect::FromBottom:
        case Effect::SlideDown: tweens_.to(ov->view, {.y = h_}, {.time = t, .onComplete = done}); break;
        case Effect::FromLeft:
        case Effect::SlideLeft: tweens_.to(ov->view, {.x = -w_}, {.time = t, .onComplete = done}); break;
        case Effect::FromRight:
        case Effect::SlideRight: tweens_.to(ov->view, {.x = w_}, {.time = t, .onComplete = done}); break;
        case Effect::Fade:
        case Effect::CrossFade: tweens_.to(ov->view, {.alpha = 0.0}, {.time = t, .onComplete = done}); break;
        // done runs inside this call: with no outer call, depth_ goes from 1 to 2 and back, so its
        // flush does nothing, and the one below destroys the overlay after ov was last used.
        case Effect::None: done(); break;
    }
    --depth_;
    flushRemovals();
}

// For the current scene or overlay the request is dropped, not kept for later. With no call in
// progress, a scene still sliding out is destroyed at once, and finishMove() then finds no scene
// under its name.
void SceneManager::removeScene(const std::string& name) {
    if (!get(name)) return;
    pendingRemovals_.push_back(name);
    flushRemovals();
}

void SceneManager::flushRemovals() {
    if (depth_ > 0) return;
    while (!pendingRemovals_.empty()) {
        auto name = pendingRemovals_.back();
        // Popped first, because destroy() may queue more names; destroyScene() keeps depth_ above
        // 0 meanwhile, so they wait for this loop. A name queued twice finds no scene the second
        // time.
        pendingRemovals_.pop_back();
        Scene* s = get(name);
        if (!s) continue;
        // A scene still on screen goes when it leaves; its hide(Did) asks again.
        if (s == current_ || s == overlay_) continue;
        destroyScene(name);
    }
}

void SceneManager::destroyScene(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) return;
    blockers_.erase(name);  // before the scene's entry goes: name may be its key
    // Taken out of scenes_ before destroy() runs, so get() no longer finds it from that hook; the
    // object itself dies when this function returns.
    auto scene = std::move(it->second);
    scenes_.erase(it);
    ++depth_;
    tweens_.cancelObject(scene->view.get());
    scene->view->removeSelf();
    scene->destroy();
    --depth_;
}

}  // namespace engine
