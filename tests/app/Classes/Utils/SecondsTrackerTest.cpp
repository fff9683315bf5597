#include "Classes/Utils/SecondsTracker.h"
#include "Classes/Utils/DayStamp.h"
#include "engine/store/Sqlite.h"
#include "support/HeadlessApp.h"
#include "support/ScopedTZ.h"
#include "app/QV/FamilyRun.h"

#include <gtest/gtest.h>

#include <fstream>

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
    // Time passing: the monotonic clock and the wall clock move together.
    void play(int seconds) { h.advance(seconds * 1000.0); }
    // The wall clock alone moves: set by hand, or a machine asleep.
    void wall(std::time_t s) { h.engine().virtualClock()->shiftWallSeconds(s); }
    void send(const char* phase) { h.engine().sendSystemEvent(phase); }
    engine::Box& TT() { return h.app().secondsTracker()->TT(); }
    int64_t launchDay() { return h.app().secondsTracker()->bookingDay(); }
};

TEST_F(SecondsTrackerTest, SessionsOfOneDayAddUpInOneRowAndTheBox) {
    play(90);
    send("applicationSuspend");
    EXPECT_EQ(TT()["overallTimePlayed"], 90);
    EXPECT_EQ(secondsRows(h.documents()), (std::vector<std::pair<int64_t, int64_t>>{{launchDay(), 90}}));
    play(600);  // suspended time is not play time
    send("applicationResume");
    play(30);
    send("applicationExit");
    EXPECT_EQ(TT()["overallTimePlayed"], 120);
    EXPECT_EQ(secondsRows(h.documents()), (std::vector<std::pair<int64_t, int64_t>>{{launchDay(), 120}}));
}

TEST_F(SecondsTrackerTest, ASessionIsCountedOnceWhateverEndsIt) {
    play(50);
    send("applicationSuspend");
    send("applicationExit");     // no resume between: nothing more to add
    send("applicationSuspend");  // nor for a second suspend
    EXPECT_EQ(TT()["overallTimePlayed"], 50);
    EXPECT_EQ(secondsRows(h.documents()), (std::vector<std::pair<int64_t, int64_t>>{{launchDay(), 50}}));
}

TEST_F(SecondsTrackerTest, SessionsAfterMidnightGoToTheLaunchDay) {
    int64_t monday = launchDay();
    play(60);
    send("applicationSuspend");
    play(86400);
    send("applicationResume");
    play(25);
    send("applicationSuspend");
    EXPECT_EQ(secondsRows(h.documents()), (std::vector<std::pair<int64_t, int64_t>>{{monday, 85}}));
}

TEST(SecondsTracker, TotalSurvivesARestart) {
    TempDir root;
    {
        HeadlessApp first({.documentsDir = root.path()});
        first.advance(70 * 1000);
        first.engine().sendSystemEvent("applicationExit");
    }
    HeadlessApp second({.documentsDir = root.path(), .epoch = 1767261600 + 3600});
    second.advance(5 * 1000);
    second.engine().sendSystemEvent("applicationExit");
    EXPECT_EQ(second.app().secondsTracker()->TT()["overallTimePlayed"], 75);
    EXPECT_EQ(secondsRows(second.documents()).size(), 1u);
    EXPECT_EQ(secondsRows(second.documents())[0].second, 75);
}

TEST(SecondsTracker, ATotalThatIsNoWholeNumberInRangeStartsAfresh) {
    struct Case {
        const char* name;
        const char* stored;  // overallTimePlayed as the box file holds it
        int64_t after;       // the total after 40 s of play
    };
    for (const auto& c : std::vector<Case>{{"in range", "100", 140},
                                          {"past the signed range as a fraction", "9.3e18", 40},
                                          {"past the signed range as a whole number", "9300000000000000000", 40},
                                          {"below it", "-9.3e18", 40},
                                          {"a fraction", "12.5", 40},
                                          {"text", "\"100\"", 40}}) {
        SCOPED_TRACE(c.name);
        TempDir root;
        std::filesystem::create_directories(root / "documents" / "boxes");
        std::ofstream(root / "documents" / "boxes" / "TT.box")
            << "{\"id\":\"TT\",\"openTime\":1767261000,\"overallTimePlayed\":" << c.stored << "}";
        HeadlessApp h({.documentsDir = root.path()});
        h.advance(40 * 1000);
        h.engine().sendSystemEvent("applicationExit");
        EXPECT_EQ(h.app().secondsTracker()->TT()["overallTimePlayed"], c.after);
        EXPECT_EQ(secondsRows(h.documents()), (std::vector<std::pair<int64_t, int64_t>>{
                                                   {h.app().secondsTracker()->bookingDay(), 40}}));
    }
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
        // The open time moves on with each booking: what is booked lies before it.
        ASSERT_GE(TT()["openTime"].get<int64_t>(), opened + booked);
        ASSERT_LE(TT()["openTime"].get<int64_t>(), opened + booked + 1);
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

// The wall clock moving under a running session (set by hand, or a machine asleep, whose
// monotonic clock stands still) adds nothing to the play time: not to the box, not to the
// table, not to the weekly report.
TEST(SecondsTracker, AWallClockMovedDuringPlayAddsNothing) {
    struct Case {
        const char* name;
        std::time_t moved;
        const char* reportToday;  // today's time cell once the moved clock names the day
    };
    ScopedTZ tz("UTC");
    // The session opens at 10:00 on the first frame; the report opens after 3 s.
    for (const auto& c : std::vector<Case>{{"set back an hour", -3600, "2m30s"},
                                          {"asleep eight hours", 8 * 3600, "2m30s"},
                                          // A day 400 days on: the play time is booked to
                                          // the launch day, and the last booking (at 150 s)
                                          // left nothing for today.
                                          {"set 400 days ahead", 400 * 86400, "0:00s"}}) {
        SCOPED_TRACE(c.name);
        FamilyRun run;
        run.open();
        run.h.advance(100 * 1000);
        run.h.engine().virtualClock()->shiftWallSeconds(c.moved);
        run.h.advance(47 * 1000);
        ASSERT_TRUE(run.h.tapNamed("selector_1"));  // the summary, its figures read afresh
        EXPECT_EQ(run.text("dayTime_6"), c.reportToday);
        run.h.engine().sendSystemEvent("applicationExit");
        auto& tt = run.h.app().secondsTracker()->TT();
        EXPECT_EQ(tt["overallTimePlayed"], 150);
        EXPECT_EQ(secondsRows(run.h.documents()),
                  (std::vector<std::pair<int64_t, int64_t>>{{run.h.app().secondsTracker()->bookingDay(), 150}}));
        // The box's times stay wall-clock times.
        EXPECT_EQ(tt["closingTime"], 1767261600 + 150 + c.moved);
    }
}
