#include "Classes/Utils/Days.h"

#include "App.h"
#include "Classes/Utils/DayStamp.h"

namespace Classes::Utils {

void Days::init(const Params& p) {
    Component::init({.scene = nullptr, .disp = p.disp});
    setUpDays();
}

void Days::setUpDays() {
    int64_t today = app_.today();
    app_.log("currentday is " + std::to_string(today));
    auto& qv = *app_.qvSettings;
    qv["currentDay"] = today;
    qv["today"] = today;
    // Earlier days step back by whole days of seconds, not by the calendar.
    static const char* kKeys[] = {"oneDayAgo", "twoDaysAgo", "threeDaysAgo", "fourDaysAgo",
                                  "fiveDaysAgo", "sixDaysAgo", "sevenDaysAgo"};
    for (int k = 1; k <= 7; ++k) qv[kKeys[k - 1]] = today - k * 86400;
}

}  // namespace Classes::Utils
