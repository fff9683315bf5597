#include "quindarvelAssets/backEnd.h"
#include "quindarvelAssets/quindarvel.h"
#include "../LoopbackBackEnd.h"

#include <gtest/gtest.h>

namespace {

using StatsPageTest = QuindarvelTest;

std::string shown(HeadlessApp& h, const std::string& name) {
    auto* t = dynamic_cast<engine::Text*>(h.find(name));
    return t ? t->text : "<none>";
}

TEST_F(StatsPageTest, PercentRightPerAreaFromItsAnswerCountFile) {
    struct Case {
        const char* file;  // nullptr: no answer-count file
        const char* value;
    };
    const Case cases[] = {
        {"7\n9", "77 % Correct"}, {"9\n9", "100 % Correct"}, {nullptr, "0 % Correct"},
        {"0\n0", "0 % Correct"},  {"1\n3", "33 % Correct"},
    };
    for (const Case& c : cases) {
        restart();
        if (c.file) router().files().writeRaw("colors_id.txt", c.file);
        router().backEnd().parentID = "p1";
        router().init();
        h->advance(400);
        router().loadStatsPage();
        // Row 1 is the first area, Colors.
        EXPECT_EQ(shown(*h, "statsValue1"), c.value) << (c.file ? c.file : "none");
        EXPECT_EQ(shown(*h, "statsValue2"), "0 % Correct");
    }
}

TEST_F(StatsPageTest, TimeRowShowsHoursAndMinutesWithTwoDigitsAtLeast) {
    struct Case {
        long long stored;  // seconds in "savedTime.txt" before the front end opens
        const char* value;
    };
    const Case cases[] = {{3900, "01:05"}, {7199, "01:59"}, {0, "00:00"}, {360000, "100:00"}, {36000 + 600, "10:10"}};
    for (const Case& c : cases) {
        restart();
        ASSERT_LT(h->engine().clock().nowMs(), 30000);  // the run adds less than a minute
        router().files().write("savedTime.txt", {std::to_string(c.stored)});
        router().backEnd().parentID = "p1";
        router().init();
        h->advance(400);
        router().loadStatsPage();
        EXPECT_EQ(shown(*h, "statsValue0"), c.value) << c.stored;
    }
}

}  // namespace
