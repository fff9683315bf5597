/*
 * Queues reminders and gives each a timer that ends in deliver(), where the reminder moves from
 * pending_ to delivered_, sets the badge, and goes on to the log, the desktop service and the
 * listener. The id made by schedule() ties together the pending_ entry, its handle in timers_of_
 * and the timer's callback. The callbacks hold a bare this, so the destructor cancels those still
 * waiting.
 */
#include "platform/Notifications.h"

#include "time/Clock.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {

// libnotify's C entry points, found at run time so the build needs no development package.
class LibNotify : public NotificationService {
public:
    using InitFn = int (*)(const char*);
    using NewFn = void* (*)(const char*, const char*, const char*);
    using ShowFn = int (*)(void*, void**);
    using UnrefFn = void (*)(void*);
    using UninitFn = void (*)();

    static std::unique_ptr<LibNotify> open(const std::string& appName) {
        void* h = dlopen("libnotify.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!h) return nullptr;
        auto lib = std::unique_ptr<LibNotify>(new LibNotify(h));
        lib->init_ = reinterpret_cast<InitFn>(dlsym(h, "notify_init"));
        lib->new_ = reinterpret_cast<NewFn>(dlsym(h, "notify_notification_new"));
        lib->show_ = reinterpret_cast<ShowFn>(dlsym(h, "notify_notification_show"));
        lib->unref_ = reinterpret_cast<UnrefFn>(dlsym(h, "g_object_unref"));
        lib->uninit_ = reinterpret_cast<UninitFn>(dlsym(h, "notify_uninit"));
        // uninit_ is left out of this test: showing works without it, and the destructor checks it
        // for null.
        if (!lib->init_ || !lib->new_ || !lib->show_ || !lib->unref_) return nullptr;
        if (!lib->init_(appName.c_str())) return nullptr;
        return lib;
    }
    ~LibNotify() override {
        // Must come before dlclose, because the function's code is inside the library being let
        // go.
        if (uninit_) uninit_();
        dlclose(handle_);
    }
    bool show(const std::string& title, const std::string& body) override {
        void* n = new_(title.c_str(), body.c_str(), nullptr);
        if (!n) return false;
        bool ok = show_(n, nullptr) != 0;
        unref_(n);
        return ok;
    }

private:
    explicit LibNotify(void* h) : handle_(h) {}
    void* handle_;
    InitFn init_ = nullptr;
    NewFn new_ = nullptr;
    ShowFn show_ = nullptr;
    UnrefFn unref_ = nullptr;
    UninitFn uninit_ = nullptr;
};

}  // namespace

std::unique_ptr<NotificationService> openDesktopNotifications(const std::string& appName) {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Without a session bus the library is not even loaded; an empty value counts as unset.
    if (!bus || !*bus) return nullptr;
    return LibNotify::open(appName);
}

Notifications::Notifications(Platform& platform, Timers& timers, Clock& clock, Logger& log)
    : platform_(platform), timers_(timers), clock_(clock), log_(log) {}

Notifications::~Notifications() {
    for (auto& [id, h] : timers_of_) timers_.cancel(h);
}

int Notifications::schedule(const LocalNotification& n) {
    // A negative delay counts as zero: at clock 1000, a delay of 2.5 is due at 3500 and one of -3
    // at 1000.
    ScheduledNotification s{nextId_++, n, clock_.nowMs() + std::max(0.0, n.delaySeconds) * 1000};
    pending_.push_back(s);
    platform_.scheduleNotification(n.delaySeconds, n.alert);
    const int id = s.id;
    timers_of_.emplace_back(id, timers_.after(std::max(0.0, n.delaySeconds) * 1000, [this, id] { deliver(id); }));
    return id;
}

size_t Notifications::cancelAll() {
    const size_t n = pending_.size();
    for (auto& [id, h] : timers_of_) timers_.cancel(h);
    timers_of_.clear();
    pending_.clear();
    platform_.cancelNotifications();
    return n;
}

void Notifications::deliver(int id) {
    auto it = std::find_if(pending_.begin(), pending_.end(), [id](const ScheduledNotification& s) { return s.id == id; });
    std::erase_if(timers_of_, [id](const auto& t) { return t.first == id; });
    if (it == pending_.end()) return;
    // Copied out before the erase, which ends the iterator. The listener gets this local copy,
    // which stays put even if it schedules or cancels and the vectors change.
    ScheduledNotification s = *it;
    pending_.erase(it);
    delivered_.push_back(s);
    // The badge is replaced, not added to, so a reminder with the default 0 clears it.
    badge_ = s.what.badge;
    log_.log("notification: " + s.what.alert);
    if (service_ && !service_->show(title_, s.what.alert)) log_.log("notification: the desktop service refused it");
    if (listener_) listener_(s);
}

}  // namespace engine
