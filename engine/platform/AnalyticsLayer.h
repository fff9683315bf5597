#pragma once
// Our own analytics layers: a usage logger of named events and a game-analytics service of
// design events. Both record what they were asked; keys are held to start the session and are
// never written out or logged.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {

class UsageAnalytics {
public:
    void init(const std::string& apiKey) { started_ = !apiKey.empty(); keyLength_ = apiKey.size(); }
    void logEvent(const std::string& name) { events_.push_back(name); }
    bool started() const { return started_; }
    size_t keyLength() const { return keyLength_; }
    const std::vector<std::string>& events() const { return events_; }

private:
    bool started_ = false;
    size_t keyLength_ = 0;
    std::vector<std::string> events_;
};

struct DesignEvent {
    std::string eventId;
    double value = 1;
    std::string area;
    double x = 0, y = 0, z = 0;
};

class GameAnalyticsLayer {
public:
    void configure(const nlohmann::json& options) { options_ = options; }
    // Returns false when a key is missing.
    bool start(const std::string& gameKey, const std::string& secretKey, const std::string& build);
    void addDesignEvent(const DesignEvent& e) { events_.push_back(e); }

    bool started() const { return started_; }
    const std::string& build() const { return build_; }
    const nlohmann::json& options() const { return options_; }
    const std::vector<DesignEvent>& events() const { return events_; }
    size_t count(const std::string& eventId) const;

private:
    nlohmann::json options_ = nlohmann::json::object();
    bool started_ = false;
    std::string build_;
    std::vector<DesignEvent> events_;
};

}  // namespace engine
