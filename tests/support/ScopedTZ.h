#pragma once
// Sets the process's time zone for one test and restores the old one afterwards.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

class ScopedTZ {
public:
    explicit ScopedTZ(const std::string& zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone.c_str(), 1);
        tzset();
    }
    ~ScopedTZ() {
        if (old_) setenv("TZ", old_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    ScopedTZ(const ScopedTZ&) = delete;
    ScopedTZ& operator=(const ScopedTZ&) = delete;

private:
    std::optional<std::string> old_;
};

// The local calendar date of t as yyyymmdd.
inline long localYmd(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return (tm.tm_year + 1900L) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
}

// Epoch seconds of a local wall time (isdst decided by the zone).
inline std::time_t localTime(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    tm.tm_isdst = -1;
    return mktime(&tm);
}
