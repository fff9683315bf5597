#pragma once
// Value transitions of display objects: to a target or by a delta, with easing, delay and a
// completion callback. Cancel one by handle, all of one object, all of one owner, or all.
#include "anim/Easing.h"
#include "display/Display.h"
#include "time/Timers.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

struct Props {
    std::optional<double> x{}, y{}, alpha{}, xScale{}, yScale{}, rotation{};
};

struct TweenOptions {
    double time = 500;
    double delay = 0;
    easing::Fn easing = easing::linear;
    std::function<void()> onComplete{};
    Owner owner = nullptr;
};

class Transitions {
public:
    TimerHandle to(const DisplayPtr& obj, Props target, TweenOptions opt = {});
    TimerHandle by(const DisplayPtr& obj, Props delta, TweenOptions opt = {});

    bool cancel(TimerHandle h);
    size_t cancelObject(const DisplayObject* obj);
    size_t cancelOwner(Owner owner);
    void cancelAll();
    // Holds the transitions of one owner where they are; resuming continues them from there,
    // their remaining time unchanged.
    size_t pauseOwner(Owner owner);
    size_t resumeOwner(Owner owner);

    void tick(double nowMs);
    void setNow(double nowMs) { now_ = nowMs; }

    size_t activeCount() const;

private:
    struct Tween {
        uint64_t id;
        std::weak_ptr<DisplayObject> obj;
        const DisplayObject* raw;
        Props target, delta;
        bool relative;
        bool started = false;
        Props from;
        double start, time;
        easing::Fn ease;
        std::function<void()> onComplete;
        Owner owner;
        bool alive = true;
        bool paused = false;
        double pausedAt = 0;
    };
    TimerHandle add(const DisplayPtr& obj, Props p, bool relative, TweenOptions opt);

    std::vector<std::shared_ptr<Tween>> tweens_;
    uint64_t nextId_ = 1;
    double now_ = 0;
};

}  // namespace engine
