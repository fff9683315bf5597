/*
 * Turns the app's life-cycle phases into changes to the pending notifications. Start and resume
 * empty the list, while suspend and exit refill it from the fixed reminder table. Both paths
 * cancel first, so repeated phases do not pile up reminders. The object is also the delivery
 * handler for as long as it lives.
 */
#include "Classes/notifications/notifications.h"

#include "App.h"

namespace Classes::notifications {

const std::vector<Reminder>& reminders() {
    static const std::vector<Reminder> r = {
        {1, "Come back and play", "standard"},
        {5, "Hey its been too long!! I miss you", "2ndentry"},
    };
    return r;
}

ComeBackReminders::ComeBackReminders(App& app) : app_(app) {
    app_.log("notifications running");
    system_ = app_.engine().system().listen("system", [this](const engine::Event& e) {
        if (e.phase == "applicationStart" || e.phase == "applicationResume") clear();
        else if (e.phase == "applicationSuspend" || e.phase == "applicationExit") scheduleBoth();
    });
    app_.engine().notifications().onDelivered([this](const engine::ScheduledNotification& n) {
        app_.log("notification");
        // A notification whose custom data lacks the key logs an empty text.
        app_.log(n.what.custom.value("anythingYouWant", ""));
    });
}

// The handler holds this object, so it has to be unset before the object goes.
ComeBackReminders::~ComeBackReminders() { app_.engine().notifications().onDelivered(nullptr); }

void ComeBackReminders::clear() {
    auto& n = app_.engine().notifications();
    n.cancelAll();
    n.setBadge(0);
}

void ComeBackReminders::scheduleBoth() {
    auto& n = app_.engine().notifications();
    // A suspend followed by an exit must leave one pair, not two.
    n.cancelAll();
    // The delays both count from the same moment: 1 minute becomes 60 seconds and 5 become 300, so
    // the second comes 4 minutes after the first.
    for (const auto& r : reminders())
        n.schedule({.delaySeconds = r.minutes * 60.0,
                    .alert = r.alert,
                    .badge = 1,
                    .sound = "alarm.caf",
                    .custom = {{"anythingYouWant", r.anythingYouWant}}});
}

}  // namespace Classes::notifications
