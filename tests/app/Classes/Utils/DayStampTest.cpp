#include "Classes/Utils/DayStamp.h"
#include "support/ScopedTZ.h"

#include <gtest/gtest.h>

using Classes::Utils::dayStamp;

// For every hour of 2026 the stamp is the first second of that local day, in zones with
// spring and autumn changes on both hemispheres and zones whose clocks change at midnight.
TEST(DayStamp, IsTheFirstSecondOfTheLocalDayAllYear) {
    for (const char* zone : {"UTC", "America/New_York", "Europe/Berlin", "Australia/Sydney", "America/Havana",
                             "Asia/Beirut", "America/Santiago"}) {
        ScopedTZ tz(zone);
        std::time_t start = 1767225600;  // 2026-01-01 00:00 UTC
        for (std::time_t t = start; t < start + 365 * 86400; t += 3600 + 17) {
            std::time_t s = dayStamp(t);
            ASSERT_LE(s, t) << zone << " " << t;
            ASSERT_EQ(localYmd(s), localYmd(t)) << zone << " " << t;
            ASSERT_LT(localYmd(s - 1), localYmd(t)) << zone << " " << t;
        }
    }
}

TEST(DayStamp, DaysAroundTheChangesHaveTheirRealLength) {
    ScopedTZ tz("America/New_York");
    // 2026-03-08 has 23 hours and 2026-11-01 has 25.
    EXPECT_EQ(dayStamp(localTime(2026, 3, 9, 12)) - dayStamp(localTime(2026, 3, 8, 12)), 23 * 3600);
    EXPECT_EQ(dayStamp(localTime(2026, 11, 2, 12)) - dayStamp(localTime(2026, 11, 1, 12)), 25 * 3600);
    EXPECT_EQ(dayStamp(localTime(2026, 3, 8, 23, 59, 59)), localTime(2026, 3, 8, 0, 0, 0));
}

TEST(DayStamp, WhereMidnightIsSkippedTheDayStartsAtTheChange) {
    ScopedTZ tz("America/Havana");
    // Find a day of 2026 whose midnight does not exist in this zone's rules.
    bool found = false;
    for (int day = 0; day < 365 && !found; ++day) {
        std::time_t noon = 1767225600 + day * 86400 + 17 * 3600;
        std::time_t s = dayStamp(noon);
        std::tm tm{};
        localtime_r(&s, &tm);
        if (tm.tm_hour != 0) {
            found = true;
            EXPECT_EQ(tm.tm_hour, 1);
            EXPECT_EQ(tm.tm_min, 0);
            EXPECT_LT(localYmd(s - 1), localYmd(s));
        }
    }
    if (!found) GTEST_SKIP() << "this system's zone data has no midnight change for America/Havana in 2026";
}
