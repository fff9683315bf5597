#pragma once
// One-shot and repeating timers in milliseconds, per-frame listeners and frame-counted waits.
// Every entry can be cancelled by its handle or all at once by the owner it was made for.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using Owner = const void*;

class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(uint64_t id) : id_(id) {}
    uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

private:
    uint64_t id_ = 0;
};

class Timers {
public:
    using Action = std::function<void()>;
    using FrameAction = std::function<void(double nowMs)>;

    // Runs once, on the first frame at or after nowMs + delayMs.
    TimerHandle after(double delayMs, Action fn, Owner owner = nullptr);
    // Runs every intervalMs; iterations 0 means forever.
    TimerHandle every(double intervalMs, Action fn, int iterations = 0, Owner owner = nullptr);
    // Runs on every frame until cancelled.
    TimerHandle onFrame(FrameAction fn, Owner owner = nullptr);
    // Runs its action after 0.06 × ms frames (60 per second); frames do not count while
    // *paused is true.
    TimerHandle waitFrames(double ms, Action fn, const bool* paused, Owner owner = nullptr);

    bool cancel(TimerHandle h);
    size_t cancelOwner(Owner owner);
    void cancelAll();
    bool pending(TimerHandle h) const;

    // Called once per frame by the engine loop.
    void tick(double nowMs);
    void setNow(double nowMs) { now_ = nowMs; }
    double now() const { return now_; }

    size_t activeCount() const;
    size_t activeCount(Owner owner) const;

private:
    enum class Kind { Once, Repeat, Frame, Wait };
    struct Entry {
        uint64_t id;
        Kind kind;
        double due = 0;
        double interval = 0;
        int remaining = 0;
        double countdown = 0;
        const bool* paused = nullptr;
        Action action;
        FrameAction frameAction;
        Owner owner;
        bool alive = true;
    };
    TimerHandle add(Entry e);

    std::vector<std::shared_ptr<Entry>> entries_;
    uint64_t nextId_ = 1;
    double now_ = 0;
};

}  // namespace engine
