#include "Classes/Class.h"

namespace Classes {

Class::~Class() { timers_.cancelOwner(this); }

void Class::wait(double ms, std::function<void()> fn) {
    auto mine = std::make_shared<engine::TimerHandle>();
    *mine = timers_.waitFrames(
        ms,
        [this, mine, fn = std::move(fn)]() {
            // A later wait owns waitEF; only the latest clears it.
            if (waitEF.id() == mine->id()) waitEF = {};
            if (fn) fn();
        },
        &paused, this);
    waitEF = *mine;
}

}  // namespace Classes
