#include "Classes/Utils/SecondsTracker.h"
#include "Classes/Utils/DayStamp.h"
#include "engine/store/Sqlite.h"
#include "support/HeadlessApp.h"
#include "support/ScopedTZ.h"

#include <gtest/gtest.h>

namespace {

// (day, seconds) of every row of table `seconds`.
std::vector<std::pair<int64_t, int64_t>> secondsRows(const std::filesystem::path& docs) {
    auto db = std::get<engine::SqliteDb>(engine::SqliteDb::open(docs / "data.db"));
    auto rows = std::get<0>(db.query("SELECT day, seconds, childName FROM seconds ORDER BY id"));
    std::vector<std::pair<int64_t, int64_t>> out;
    for (auto& r : rows) {
        EXPECT_EQ(std::get<std::string>(r[2]), "zub");
        out.emplace_back(std::get<int64_t>(r[0]), std::get<int64_t>(r[1]));
    }
    return out;
}

}  // namespace

class SecondsTrackerTest : public ::testing::Test {
protected:
    HeadlessApp h;
    void wall(std::time_t s) { h.engine().virtualClock()->shiftWallSeconds(s); }
    void send(const char* phase) { h.engine().sendSystemEvent(phase); }
    engine::Box& TT() { return h.app().secondsTracker()->TT(); }
    int64_t launchDay() { return h.app().secondsTracker()->bookingDay(); }
};

TEST_F(SecondsTrackerTest, SessionsOfOneDayAddUpInOneRowAndTheBox) {
    wall(90);
    send("applicationSuspend");
    EXPECT_EQ(TT()["overallTimePlayed"], 90);
    EXPECT_EQ(secondsRows(h.documents()), (std::vector<std::pair<int64_t, int64_t>>{{launchDay(), 90}}));
    wall(600);  // suspended time is not play time
    send("applicationResume");
    wall(30);
    send("applicationExit");
    EXPECT_EQ(TT()["overallTimePlayed"], 120);
    EXPECT_EQ(secondsRows(h.documents()), (std::vector<std::pair<int64_t, int64_t>>{{launchDay(), 120}}));
}

TEST_F(SecondsTrackerTest, ASessionIsCountedOnceWhateverEndsIt) {
    wall(50);
    send("applicationSuspend");
    send("applicationExit");     // no resume between: nothing more to add
    send("applicationSuspend");  // nor for a second suspend
    EXPECT_EQ(TT()["overallTimePlayed"], 50);
    EXPECT_EQ(secondsRows(h.documents()), (std::vector<std::pair<int64_t, int64_t>>{{launchDay(), 50}}));
}

TEST_F(SecondsTrackerTest, AClockSetBackAddsNothingNegative) {
    wall(-3600);
    send("applicationSuspend");
    EXPECT_EQ(TT()["overallTimePlayed"], 0);
    send("applicationResume");
    wall(40);
    send("applicationSuspend");
    EXPECT_EQ(TT()["overallTimePlayed"], 40);
}

TEST_F(SecondsTrackerTest, SessionsAfterMidnightGoToTheLaunchDay) {
    int64_t monday = launchDay();
    wall(60);
    send("applicationSuspend");
    wall(86400);
    send("applicationResume");
    wall(25);
    send("applicationSuspend");
    EXPECT_EQ(secondsRows(h.documents()), (std::vector<std::pair<int64_t, int64_t>>{{monday, 85}}));
}

TEST(SecondsTracker, TotalSurvivesARestart) {
    TempDir root;
    {
        HeadlessApp first({.documentsDir = root.path()});
        first.engine().virtualClock()->shiftWallSeconds(70);
        first.engine().sendSystemEvent("applicationExit");
    }
    HeadlessApp second({.documentsDir = root.path(), .epoch = 1767261600 + 3600});
    second.engine().virtualClock()->shiftWallSeconds(5);
    second.engine().sendSystemEvent("applicationExit");
    EXPECT_EQ(second.app().secondsTracker()->TT()["overallTimePlayed"], 75);
    EXPECT_EQ(secondsRows(second.documents()).size(), 1u);
    EXPECT_EQ(secondsRows(second.documents())[0].second, 75);
}

TEST_F(SecondsTrackerTest, ARunningSessionIsBookedAsItGoesAndNoSecondTwice) {
    const int64_t opened = TT()["openTime"];
    // Ten minutes of play with no suspend: the table keeps up to within one booking period.
    for (int s = 1; s <= 600; ++s) {
        h.advance(1000);
        const int64_t now = h.engine().clock().epochSeconds();
        auto rows = secondsRows(h.documents());
        const int64_t booked = rows.empty() ? 0 : rows[0].second;
        ASSERT_LE(rows.size(), 1u);
        ASSERT_LE(booked, now - opened);
        ASSERT_LT(now - opened - booked, Classes::Utils::SecondsTracker::kBookEveryMs / 1000 + 1) << s;
        // The box's total and open time agree with the table: what is booked is behind openTime.
        ASSERT_EQ(TT()["overallTimePlayed"].is_null() ? 0 : TT()["overallTimePlayed"].get<int64_t>(), booked);
        ASSERT_EQ(TT()["openTime"].get<int64_t>(), opened + booked);
    }
    // The session's end books only what is left.
    send("applicationSuspend");
    const int64_t played = h.engine().clock().epochSeconds() - opened;
    EXPECT_EQ(secondsRows(h.documents()), (std::vector<std::pair<int64_t, int64_t>>{{launchDay(), played}}));
    EXPECT_EQ(TT()["overallTimePlayed"], played);
    // Suspended time is neither booked nor counted later.
    h.advance(120 * 1000);
    send("applicationResume");
    h.advance(10 * 1000);
    send("applicationExit");
    EXPECT_EQ(secondsRows(h.documents())[0].second, played + 10);
}

TEST(SecondsTracker, AKilledAppKeepsThePlayTimeBookedBeforeIt) {
    TempDir root;
    int64_t opened = 0, killedAt = 0;
    {
        HeadlessApp first({.documentsDir = root.path()});
        opened = first.app().secondsTracker()->TT()["openTime"];
        first.advance(5 * 60 * 1000 + 17 * 1000);
        killedAt = first.engine().clock().epochSeconds();
        // The process dies here: no suspend, no exit.
    }
    HeadlessApp second({.documentsDir = root.path(), .epoch = 1767261600 + 7200});
    auto rows = secondsRows(second.documents());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_LE(rows[0].second, killedAt - opened);
    EXPECT_GT(rows[0].second, killedAt - opened - Classes::Utils::SecondsTracker::kBookEveryMs / 1000);
}
