#pragma once
// Runs an engine's frames in real time until a condition holds or a wall-clock limit passes;
// for tests whose replies come from a real server on another thread.
#include "engine/core/Engine.h"

#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

inline bool pumpUntil(engine::Engine& e, const std::function<bool()>& done, double seconds = 20) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        e.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Runs frames for a while regardless, to show that nothing more arrives.
inline void pumpFor(engine::Engine& e, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        e.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace testsupport
