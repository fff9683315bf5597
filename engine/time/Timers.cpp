/*
 * Keeps four kinds of timer in one list and runs them from tick(), which also sets the time new
 * delays count from. Cancelling only clears an entry's alive flag; tick() removes dead entries
 * after its loop. Actions can therefore add and cancel timers while the entries are being walked.
 */
#include "time/Timers.h"

#include <algorithm>

namespace engine {

TimerHandle Timers::add(Entry e) {
    // Ids start at 1 and are not reused, so an empty handle (0) matches no entry.
    e.id = nextId_++;
    auto p = std::make_shared<Entry>(std::move(e));
    entries_.push_back(p);
    return TimerHandle(p->id);
}

TimerHandle Timers::after(double delayMs, Action fn, Owner owner) {
    Entry e{};
    e.kind = Kind::Once;
    // now_ is the time of the last tick() or setNow(), not of this call. A negative delay counts
    // as 0.
    e.due = now_ + std::max(0.0, delayMs);
    e.action = std::move(fn);
    e.owner = owner;
    return add(std::move(e));
}

TimerHandle Timers::every(double intervalMs, Action fn, int iterations, Owner owner) {
    Entry e{};
    e.kind = Kind::Repeat;
    e.interval = std::max(1.0, intervalMs);
    e.due = now_ + e.interval;
    e.remaining = iterations;
    e.action = std::move(fn);
    e.owner = owner;
    return add(std::move(e));
}

TimerHandle Timers::onFrame(FrameAction fn, Owner owner) {
    Entry e{};
    e.kind = Kind::Frame;
    e.frameAction = std::move(fn);
    e.owner = owner;
    return add(std::move(e));
}

TimerHandle Timers::waitFrames(double ms, Action fn, const bool* paused, Owner owner) {
    Entry e{};
    e.kind = Kind::Wait;
    // For 40 ms the countdown starts at 2.4, drops to 1.4 and then 0.4, so the action runs on the
    // second unpaused tick.
    e.countdown = 0.06 * ms;
    // Read on each tick, so the flag has to outlive the entry or the entry be cancelled first.
    e.paused = paused;
    e.action = std::move(fn);
    e.owner = owner;
    return add(std::move(e));
}

bool Timers::cancel(TimerHandle h) {
    for (auto& e : entries_)
        if (e->id == h.id() && e->alive) {
            e->alive = false;
            return true;
        }
    return false;
}

size_t Timers::cancelOwner(Owner owner) {
    size_t n = 0;
    // Null is the default owner, so it matches nothing here; otherwise unrelated timers would be
    // cancelled together.
    for (auto& e : entries_)
        if (e->alive && e->owner == owner && owner != nullptr) {
            e->alive = false;
            ++n;
        }
    return n;
}

void Timers::cancelAll() {
    for (auto& e : entries_) e->alive = false;
}

bool Timers::pending(TimerHandle h) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->alive && e->id == h.id(); });
}

void Timers::tick(double nowMs) {
    now_ = nowMs;
    // Entries added while this tick runs wait for the next frame.
    auto snapshot = entries_;
    // The copied pointers keep entries valid when an action makes entries_ grow, and the alive
    // check skips those cancelled earlier in this tick.
    for (auto& e : snapshot) {
        if (!e->alive) continue;
        switch (e->kind) {
            case Kind::Once:
                if (now_ >= e->due) {
                    e->alive = false;
                    if (e->action) e->action();
                }
                break;
            case Kind::Repeat:
                if (now_ >= e->due) {
                    // A count of 0 is never lowered and so repeats forever; 3 reaches 0 on the
                    // third run, the last.
                    if (e->remaining > 0 && --e->remaining == 0) e->alive = false;
                    // Counting from the due time keeps the rhythm: with interval 100 and due 100,
                    // a tick at 130 sets 200. A tick at 350 also gives 200, already past, so due
                    // becomes 450 and the missed runs are dropped.
                    e->due += e->interval;
                    if (e->due <= now_) e->due = now_ + e->interval;
                    if (e->action) e->action();
                }
                break;
            case Kind::Frame:
                if (e->frameAction) e->frameAction(now_);
                break;
            case Kind::Wait:
                if (!(e->paused && *e->paused)) e->countdown -= 1;
                if (e->countdown < 1) {
                    e->alive = false;
                    if (e->action) e->action();
                }
                break;
        }
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const auto& e) { return !e->alive; }),
                   entries_.end());
}

size_t Timers::activeCount() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->alive; });
}

size_t Timers::activeCount(Owner owner) const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [&](const auto& e) { return e->alive && e->owner == owner; });
}

}  // namespace engine
