#pragma once
// Local notifications: reminders scheduled some seconds ahead, with an alert text, a badge
// number, a sound and custom fields; all of them cancelled at once; the app's badge. When one
// is due it goes to the desktop's notification service (libnotify over the session bus, loaded
// at run time) when there is one, and is always recorded and logged. Each is also entered in
// the platform's notification record.
#include "event/Event.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "time/Clock.h"
#include "time/Timers.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct LocalNotification {
    double delaySeconds = 0;
    std::string alert;
    int badge = 0;
    std::string sound;
    Json custom = Json::object();
};

struct ScheduledNotification {
    int id = 0;
    LocalNotification what;
    double dueMs = 0;  // on the engine clock
};

// The desktop's notification service; a test double can stand in for it.
class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual bool show(const std::string& title, const std::string& body) = 0;
};

// libnotify when it can be loaded and a session bus is there; null otherwise.
std::unique_ptr<NotificationService> openDesktopNotifications(const std::string& appName);

class Notifications {
public:
    Notifications(Platform& platform, Timers& timers, Clock& clock, Logger& log);
    ~Notifications();

    int schedule(const LocalNotification& n);
    // Cancels every scheduled notification of the app; returns how many there were.
    size_t cancelAll();
    const std::vector<ScheduledNotification>& pending() const { return pending_; }
    const std::vector<ScheduledNotification>& delivered() const { return delivered_; }

    int badge() const { return badge_; }
    void setBadge(int n) { badge_ = n; }

    // Heard when a notification is delivered while the app runs.
    using Listener = std::function<void(const ScheduledNotification&)>;
    void onDelivered(Listener fn) { listener_ = std::move(fn); }
    void setService(std::unique_ptr<NotificationService> s) { service_ = std::move(s); }
    bool hasDesktopService() const { return service_ != nullptr; }
    void setTitle(std::string t) { title_ = std::move(t); }

private:
    void deliver(int id);

    Platform& platform_;
    Timers& timers_;
    Clock& clock_;
    Logger& log_;
    std::unique_ptr<NotificationService> service_;
    std::vector<ScheduledNotification> pending_, delivered_;
    std::vector<std::pair<int, TimerHandle>> timers_of_;
    Listener listener_;
    int badge_ = 0;
    int nextId_ = 1;
    std::string title_;
};

}  // namespace engine
