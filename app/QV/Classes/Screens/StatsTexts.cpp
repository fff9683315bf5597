#include "QV/Classes/Screens/StatsTexts.h"

#include <ctime>

namespace QV::Classes::Screens {

std::string timeText(int64_t t) {
    if (t < 0) t = 0;
    int64_t h = t > 3600 ? t / 3600 : 0;
    int64_t s = (t - 3600 * h) % 60;
    int64_t m = (t - 3600 * h - s) / 60;
    std::string ss = std::to_string(s);
    if (s < 10) ss.insert(ss.begin(), '0');
    if (h >= 1) return std::to_string(h) + "h" + std::to_string(m) + "m" + ss + "s";
    if (m >= 2) return std::to_string(m) + "m" + ss + "s";
    return std::to_string(m) + ":" + ss + "s";
}

std::string dayWithEnding(int day) {
    const char* ending = "th";
    if (day == 1 || day == 21 || day == 31) ending = "st";
    else if (day == 2 || day == 22) ending = "nd";
    else if (day == 3 || day == 23) ending = "rd";
    return std::to_string(day) + ending;
}

DateLines dateLines(int64_t dayKey) {
    static const char* kWeekdays[] = {"Sun", "Mon", "Tues", "Wed", "Thur", "Fri", "Sat"};
    static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::time_t t = static_cast<std::time_t>(dayKey);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {kWeekdays[tm.tm_wday], dayWithEnding(tm.tm_mday), kMonths[tm.tm_mon]};
}

}  // namespace QV::Classes::Screens
