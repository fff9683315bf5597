/*
 * Starts the session only when both keys are non-empty, keeping the build either way, and counts
 * recorded events by exact id.
 */
#include "platform/AnalyticsLayer.h"

#include <algorithm>

namespace engine {

bool GameAnalyticsLayer::start(const std::string& gameKey, const std::string& secretKey, const std::string& build) {
    build_ = build;
    started_ = !gameKey.empty() && !secretKey.empty();
    return started_;
}

size_t GameAnalyticsLayer::count(const std::string& eventId) const {
    return std::count_if(events_.begin(), events_.end(), [&](const DesignEvent& e) { return e.eventId == eventId; });
}

}  // namespace engine
