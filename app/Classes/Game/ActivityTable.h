#pragma once
// Every activity of the activity scene, in the order the controller sets them up. Activities
// that are not built yet have no maker; the controller never starts those.
#include "Classes/Game/GameActivity.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Classes::Game {

struct ActivityEntry {
    std::string module;
    std::string startPhase;
    std::function<std::unique_ptr<GameActivity>(App&)> make;  // empty: not built
};

const std::vector<ActivityEntry>& activityTable();

}  // namespace Classes::Game
