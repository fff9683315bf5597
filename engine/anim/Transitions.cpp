/*
 * Moves numeric fields of display objects over time, using one list of shared Tween records. to()
 * and by() both file a record through add(); the first tick at or past its start reads the
 * object's current values, and that tick and later ones write interpolated values until progress
 * reaches 1. The cancel methods only clear alive, and tick() erases dead records when it finishes.
 * Start and pause times are measured against now_, which moves only through tick() and setNow().
 */
#include "anim/Transitions.h"

#include <algorithm>

namespace engine {

TimerHandle Transitions::to(const DisplayPtr& obj, Props target, TweenOptions opt) {
    return add(obj, target, false, std::move(opt));
}

TimerHandle Transitions::by(const DisplayPtr& obj, Props delta, TweenOptions opt) {
    return add(obj, delta, true, std::move(opt));
}

TimerHandle Transitions::add(const DisplayPtr& obj, Props p, bool relative, TweenOptions opt) {
    // A null object files nothing and returns a default handle, so onComplete never runs.
    if (!obj) return {};
    auto t = std::make_shared<Tween>();
    t->id = nextId_++;
    t->obj = obj;
    t->raw = obj.get();
    (relative ? t->delta : t->target) = p;
    t->relative = relative;
    t->start = now_ + std::max(0.0, opt.delay);
    t->time = std::max(0.0, opt.time);
    t->ease = opt.easing ? opt.easing : easing::linear;
    t->onComplete = std::move(opt.onComplete);
    t->owner = opt.owner;
    tweens_.push_back(t);
    return TimerHandle(t->id);
}

namespace {
using Field = double DisplayObject::*;
struct FieldOf {
    std::optional<double> Props::*prop;
    Field field;
};
const FieldOf kFields[] = {
    {&Props::x, &DisplayObject::x},           {&Props::y, &DisplayObject::y},
    {&Props::alpha, &DisplayObject::alpha},   {&Props::xScale, &DisplayObject::xScale},
    {&Props::yScale, &DisplayObject::yScale}, {&Props::rotation, &DisplayObject::rotation},
};
}  // namespace

void Transitions::tick(double nowMs) {
    now_ = nowMs;
    // A completion callback may add tweens and reallocate tweens_, so the loop walks a copy;
    // tweens added meanwhile wait for the next tick. The records themselves are shared, so a
    // cancel made in a callback still takes effect in this pass.
    auto snapshot = tweens_;
    for (auto& t : snapshot) {
        if (!t->alive || t->paused || now_ < t->start) continue;
        auto obj = t->obj.lock();
        if (!obj) {
            t->alive = false;
            continue;
        }
        if (!t->started) {
            t->started = true;
            for (auto& f : kFields) {
                const auto& want = t->relative ? t->delta.*f.prop : t->target.*f.prop;
                if (!want) continue;
                t->from.*f.prop = obj.get()->*f.field;
                // A delta is resolved here, after any delay: from x = 40 a delta of 10 gives the
                // target 50.
                if (t->relative) t->target.*f.prop = obj.get()->*f.field + *want;
            }
        }
        double p = t->time <= 0 ? 1 : std::min(1.0, (now_ - t->start) / t->time);
        double e = t->ease(p);
        for (auto& f : kFields) {
            const auto& to = t->target.*f.prop;
            if (!to) continue;
            double from = *(t->from.*f.prop);
            // The last value depends on ease(1), so a curve that returns to 0 leaves the field
            // where it began.
            obj.get()->*f.field = from + (*to - from) * e;
        }
        if (p >= 1) {
            t->alive = false;
            if (t->onComplete) {
                auto done = std::move(t->onComplete);
                done();
            }
        }
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->alive; }), tweens_.end());
}

bool Transitions::cancel(TimerHandle h) {
    for (auto& t : tweens_)
        if (t->alive && t->id == h.id()) {
            t->alive = false;
            return true;
        }
    return false;
}

size_t Transitions::cancelObject(const DisplayObject* obj) {
    size_t n = 0;
    for (auto& t : tweens_)
        if (t->alive && t->raw == obj) {
            t->alive = false;
            ++n;
        }
    return n;
}

size_t Transitions::cancelOwner(Owner owner) {
    size_t n = 0;
    // A null owner matches nothing, so tweens filed without an owner are not caught here.
    for (auto& t : tweens_)
        if (t->alive && owner && t->owner == owner) {
            t->alive = false;
            ++n;
        }
    return n;
}

size_t Transitions::pauseOwner(Owner owner) {
    size_t n = 0;
    for (auto& t : tweens_)
        if (t->alive && !t->paused && owner && t->owner == owner) {
            t->paused = true;
            t->pausedAt = now_;
            ++n;
        }
    return n;
}

size_t Transitions::resumeOwner(Owner owner) {
    size_t n = 0;
    for (auto& t : tweens_)
        if (t->alive && t->paused && owner && t->owner == owner) {
            t->paused = false;
            // Shifts the start by the length of the pause: start 1000, paused at 1200 and resumed
            // at 1700 gives 1500, so 200 ms still count as elapsed.
            t->start += now_ - t->pausedAt;
            ++n;
        }
    return n;
}

void Transitions::cancelAll() {
    for (auto& t : tweens_) t->alive = false;
}

size_t Transitions::activeCount() const {
    return std::count_if(tweens_.begin(), tweens_.end(), [&](auto& t) { return t->alive && !t->obj.expired(); });
}

}  // namespace engine
