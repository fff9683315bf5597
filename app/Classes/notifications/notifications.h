#pragma once
// Not loaded by the running app; come-back reminders: when the app is suspended or left, two local reminders are scheduled
// (after 1 and 5 minutes); when it starts or comes back, every pending one is cancelled and
// the badge cleared.
#include "engine/event/Bus.h"
#include "engine/platform/Notifications.h"

#include <vector>

class App;

namespace Classes::notifications {

struct Reminder {
    int minutes;
    const char* alert;
    const char* anythingYouWant;
};
// The two reminders, in the order they are scheduled.
const std::vector<Reminder>& reminders();

class ComeBackReminders {
public:
    explicit ComeBackReminders(App& app);
    ~ComeBackReminders();

private:
    void scheduleBoth();
    void clear();

    App& app_;
    engine::ListenerHandle system_;
};

}  // namespace Classes::notifications
