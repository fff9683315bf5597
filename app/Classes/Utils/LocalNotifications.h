#pragma once
// Not loaded by the running app; come-back reminders timed by the settings record: leaving the app schedules two reminders
// (delays in hours from ztSettings), coming back cancels them all and clears the badge.
// Making one is all it takes; it offers no operations.
#include "engine/event/Bus.h"
#include "engine/platform/Notifications.h"

#include <optional>
#include <string>
#include <vector>

class App;

namespace Classes::Utils {

class LocalNotifications {
public:
    // Used where the settings record has no value for a key.
    static constexpr double kDefaultFirstHours = 24;
    static constexpr double kDefaultSecondHours = 168;
    static constexpr const char* kDefaultFirstMessage = "Come back and play with the mermaids";
    static constexpr const char* kSecondMessage = "Hey its been too long!! I miss you";

    explicit LocalNotifications(App& app);
    ~LocalNotifications();
    LocalNotifications(const LocalNotifications&) = delete;
    LocalNotifications& operator=(const LocalNotifications&) = delete;

    // The reminders that leaving the app schedules, in order; one that failed its checks
    // at set-up is absent.
    const std::vector<engine::LocalNotification>& reminders() const { return reminders_; }

private:
    // The reminder, or nothing (and a log line) when its delay or text is unusable.
    std::optional<engine::LocalNotification> prepare(const std::string& name, const std::string& delayKey,
                                                     double fallbackHours, const std::string& text,
                                                     const char* tag);
    void scheduleAll();
    void clearAll();

    App& app_;
    std::vector<engine::LocalNotification> reminders_;
    engine::ListenerHandle system_;
};

}  // namespace Classes::Utils
