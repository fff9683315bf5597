#include "Classes/Utils/DayStamp.h"

namespace Classes::Utils {

namespace {
// Local date of t as one comparable number, yyyymmdd.
long localDate(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return (tm.tm_year + 1900L) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
}
}  // namespace

int64_t dayStamp(std::time_t t) {
    tzset();
    std::tm tm{};
    localtime_r(&t, &tm);
    long date = localDate(t);
    tm.tm_hour = 0;
    tm.tm_min = 0;
    tm.tm_sec = 0;
    tm.tm_isdst = -1;
    std::time_t midnight = mktime(&tm);
    std::tm check{};
    localtime_r(&midnight, &check);
    if (midnight != static_cast<std::time_t>(-1) && localDate(midnight) == date && check.tm_hour == 0 &&
        check.tm_min == 0 && check.tm_sec == 0)
        return midnight;
    // Midnight does not exist on this day (a clock change at 00:00): find the day's first
    // second, the smallest s <= t whose local date is this date. Days are at most 26 h long.
    std::time_t lo = t - 27 * 3600, hi = t;
    while (hi - lo > 1) {
        std::time_t mid = lo + (hi - lo) / 2;
        if (localDate(mid) >= date) hi = mid;
        else lo = mid;
    }
    return hi;
}

}  // namespace Classes::Utils
