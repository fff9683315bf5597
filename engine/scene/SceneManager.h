#pragma once
// Keeps the scenes by name, builds them on first use, and moves between them with slide and
// fade effects. Overlays sit above the current scene, optionally modal.
#include "anim/Transitions.h"
#include "platform/Log.h"
#include "scene/Scene.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class Effect { None, Fade, CrossFade, SlideLeft, SlideRight, SlideUp, SlideDown, FromBottom, FromTop, FromLeft, FromRight };

struct SceneOptions {
    Effect effect = Effect::None;
    double time = 500;
    bool isModal = false;
    Json params = Json::object();
};

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    SceneManager(Group& stage, Transitions& transitions, Logger& log, double stageW, double stageH);
    ~SceneManager();

    void registerScene(const std::string& name, Factory factory);
    bool knows(const std::string& name) const { return factories_.count(name) > 0; }

    // Returns false (and logs) when no scene of that name exists; the current scene stays.
    bool gotoScene(const std::string& name, SceneOptions opt = {});
    bool showOverlay(const std::string& name, SceneOptions opt = {});
    void hideOverlay(Effect effect = Effect::None, double time = 500);
    // Destroys a scene that is not on screen; a scene on screen is removed once it leaves.
    void removeScene(const std::string& name);
    // Destroys every scene, on screen or not (the end of a run).
    void destroyAll();

    Scene* current() const { return current_; }
    std::string currentName() const { return current_ ? current_->name() : ""; }
    Scene* overlay() const { return overlay_; }
    Scene* get(const std::string& name) const;
    std::vector<std::string> loadedScenes() const;
    bool transitioning() const { return busy_ > 0; }
    // True while a modal overlay takes every touch.
    bool modalOverlay() const { return overlay_ && overlayModal_; }

    Group& sceneLayer() { return *sceneLayer_; }
    Group& overlayLayer() { return *overlayLayer_; }

private:
    Scene* obtain(const std::string& name, const Json& params);
    void destroyScene(const std::string& name);
    void flushRemovals();
    void animate(Scene* in, Scene* out, const SceneOptions& opt, std::function<void()> done);
    // The move between two scenes under way: its end, and its end when another move cuts in.
    void finishMove();
    void settleMove(const std::string& next);
    // Takes a scene that has left off the screen and tells it so.
    void leave(Scene* s);
    // A leaving scene takes no touches until it is gone or called back.
    void block(Scene* s);
    void unblock(Scene* s);

    struct Move {
        uint64_t id;
        std::string inName, outName;
        Json params;
    };

    Group& stage_;
    Transitions& tweens_;
    Logger& log_;
    double w_, h_;
    GroupPtr sceneLayer_, overlayLayer_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::unique_ptr<Scene>> scenes_;
    Scene* current_ = nullptr;
    Scene* overlay_ = nullptr;
    bool overlayModal_ = false;
    std::vector<std::string> pendingRemovals_;
    std::string hiding_;  // the overlay whose exit is under way
    std::optional<Move> move_;
    uint64_t moves_ = 0;
    std::map<std::string, std::weak_ptr<DisplayObject>> blockers_;
    int busy_ = 0;
    int depth_ = 0;
};

}  // namespace engine
