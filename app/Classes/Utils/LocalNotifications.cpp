/*
 * Prepares up to two reminders from the settings once, then schedules or cancels them as the app
 * leaves and returns. The constructor fills reminders_ through prepare before it listens for the
 * system phases. scheduleAll and clearAll do not read the settings again, so a later change to
 * ztSettings has no effect on an existing object.
 */
#include "Classes/Utils/LocalNotifications.h"

#include "App.h"

#include <cmath>

namespace Classes::Utils {

LocalNotifications::LocalNotifications(App& app) : app_(app) {
    app_.log("notifications running");
    auto& zt = *app_.ztSettings;

    std::string firstText = kDefaultFirstMessage;
    // A missing key keeps the default text, but a key holding something other than a string
    // becomes empty text, which prepare refuses.
    if (zt.has("notification1Message"))
        firstText = zt["notification1Message"].is_string() ? zt["notification1Message"].get<std::string>() : "";
    if (auto r = prepare("first", "notification1", kDefaultFirstHours, firstText, "standard")) reminders_.push_back(*r);
    if (auto r = prepare("second", "notification2", kDefaultSecondHours, kSecondMessage, "2ndentry")) reminders_.push_back(*r);

    system_ = app_.engine().system().listen("system", [this](const engine::Event& e) {
        if (e.phase == "applicationStart" || e.phase == "applicationResume") clearAll();
        else if (e.phase == "applicationSuspend" || e.phase == "applicationExit") scheduleAll();
    });
    app_.engine().notifications().onDelivered([this](const engine::ScheduledNotification& n) {
        app_.log("notification");
        const auto& tag = n.what.custom.contains("anythingYouWant") ? n.what.custom["anythingYouWant"] : engine::Json();
        app_.log(tag.is_string() ? tag.get<std::string>() : tag.dump());
    });
}

// The delivery callback captures this, so it has to be taken back before the object goes.
LocalNotifications::~LocalNotifications() { app_.engine().notifications().onDelivered(nullptr); }

std::optional<engine::LocalNotification> LocalNotifications::prepare(const std::string& name, const std::string& delayKey,
                                                                     double fallbackHours, const std::string& text,
                                                                     const char* tag) {
    auto& zt = *app_.ztSettings;
    double hours = fallbackHours;
    if (zt.has(delayKey)) {
        const auto& v = zt[delayKey];
        // NAN carries a non-numeric setting into the check below, which refuses it; the fallback
        // serves a missing key only.
        hours = v.is_number() ? v.get<double>() : NAN;
    }
    // A delay of zero, below zero, not a number or beyond any clock would fire at once or never.
    if (!std::isfinite(hours * 3600.0) || hours <= 0) {
        app_.log("reminder " + name + " not scheduled: " + delayKey + " is not a positive number of hours");
        return std::nullopt;
    }
    if (text.empty()) {
        app_.log("reminder " + name + " not scheduled: its text is missing");
        return std::nullopt;
    }
    // Hours become seconds here: 24 gives 86400 and 168 gives 604800.
    return engine::LocalNotification{.delaySeconds = hours * 3600.0,
                                     .alert = text,
                                     .badge = 1,
                                     .sound = "alarm.caf",
                                     .custom = {{"anythingYouWant", tag}}};
}

void LocalNotifications::scheduleAll() {
    // Each leaving adds a pair; only coming back clears them.
    for (const auto& r : reminders_) app_.engine().notifications().schedule(r);
}

// reminders_ stays as it is, so the next leaving can schedule the same reminders again. The badge
// is reset because each reminder carries a badge of 1.
void LocalNotifications::clearAll() {
    auto& n = app_.engine().notifications();
    n.cancelAll();
    n.setBadge(0);
}

}  // namespace Classes::Utils
