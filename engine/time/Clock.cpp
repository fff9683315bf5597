/*
 * Measures run time on the steady clock, which a changed system time cannot move, and takes epoch
 * seconds from the system clock.
 */
#include "time/Clock.h"

#include <chrono>

namespace engine {

static int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

RealClock::RealClock() : startNs_(steadyNs()) {}

double RealClock::nowMs() const { return (steadyNs() - startNs_) / 1e6; }

std::time_t RealClock::epochSeconds() const { return std::time(nullptr); }

}  // namespace engine
