#pragma once
// The root of every app class: a frame-counted wait that respects `paused`, and an optional
// instance pool. Components add the shape they all share (see Component.h).
#include "engine/time/Timers.h"

#include <deque>
#include <functional>
#include <memory>

namespace Classes {

class Class {
public:
    explicit Class(engine::Timers& timers) : timers_(timers) {}
    virtual ~Class();
    Class(const Class&) = delete;
    Class& operator=(const Class&) = delete;

    // Runs fn after ms, counted in frames at 60 per second; frames do not count while paused.
    void wait(double ms, std::function<void()> fn = {});

    bool isInstance = false;
    bool paused = false;
    // The handler of the latest pending wait; empty when none is pending.
    engine::TimerHandle waitEF;

protected:
    engine::Timers& timers_;
};

// An instance pool: dispose() puts an instance at the back, get() takes from the front, so
// the one that waited longest is reused first.
template <class T>
class Pool {
public:
    using Maker = std::function<std::shared_ptr<T>()>;
    explicit Pool(Maker make) : make_(std::move(make)) {}

    // Makes an instance (its init runs inside the maker) and keeps it in the pool.
    std::shared_ptr<T> create() {
        auto inst = make_();
        inst->isInstance = true;
        instances_.push_back(inst);
        return inst;
    }
    std::shared_ptr<T> get() {
        if (instances_.empty()) create();
        auto inst = instances_.front();
        instances_.pop_front();
        return inst;
    }
    void dispose(std::shared_ptr<T> inst) { instances_.push_back(std::move(inst)); }
    template <class P>
    std::shared_ptr<T> Show(const P& params) {
        auto inst = get();
        inst->show(params);
        return inst;
    }
    size_t size() const { return instances_.size(); }

private:
    Maker make_;
    std::deque<std::shared_ptr<T>> instances_;
};

}  // namespace Classes
