/*
 * Checks the numbers and texts behind the stats screen, from single shares and time texts up to
 * whole sets of figures built from a results file. The file tests write rows through
 * ResultsFixture into a temporary folder, read them back with ResultsReader and hand
 * buildStatsFigures a fixed present moment. Rows and days meet through dayStamp, which depends on
 * the local time zone, so a ScopedTZ has to be in force before a stamp or a moment is made. The
 * remaining tests call the helper functions directly with tables of values.
 */
#include "QV/Academics.h"
#include "QV/Classes/Screens/StatsFigures.h"
#include "QV/Classes/Screens/StatsTexts.h"
#include "Classes/Utils/DayStamp.h"
#include "app/QV/ResultsFixture.h"
#include "support/ScopedTZ.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace QV::Classes::Screens;
using Classes::Utils::dayStamp;

namespace {

// One pair of totals with the rounded share and the list that must follow from it.
struct ShareCase {
    int64_t right, wrong;
    int share;
    ActionList list;
};

TEST(StatsShares, RoundingAndListsFollowTheRightShare) {
    // The list changes between 50 and 51 and between 85 and 86. 1 of 200 is 0.5 and rounds up to
    // 1, but 57 of 200 gives 28, not 29: in doubles 57 / 200 * 100 falls just under 28.5. A change
    // to whole-number arithmetic could shift such results. No answers and all wrong both give 0,
    // yet only the first counts as not started.
    const ShareCase cases[] = {
        {1, 1, 50, ActionList::NeedsMorePractise},   {17, 3, 85, ActionList::Satisfactory},
        {6, 1, 86, ActionList::Outstanding},         {1, 199, 1, ActionList::NeedsMorePractise},
        {57, 143, 28, ActionList::NeedsMorePractise}, {0, 4, 0, ActionList::NeedsMorePractise},
        {1, 200, 0, ActionList::NeedsMorePractise},  {0, 0, 0, ActionList::NotStarted},
        {10, 0, 100, ActionList::Outstanding},       {51, 49, 51, ActionList::Satisfactory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.right) + " right, " + std::to_string(c.wrong) + " wrong");
        EXPECT_EQ(rightShare({c.right, c.wrong}), c.share);
        EXPECT_EQ(actionListFor({c.right, c.wrong}), c.list);
    }
}

TEST(StatsTexts, TimeTextsOverATableOfSeconds) {
    // The form changes with the size: 65 gives "1:05s", 125 gives "2m05s", and hours appear only
    // past 3600, so 3600 is still "60m00s" and 3601 is "1h0m01s". Minutes after hours are not
    // padded, seconds are. A negative time reads as zero.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0:00s"},      {7, "0:07s"},       {59, "0:59s"},       {60, "1:00s"},     {65, "1:05s"},
        {125, "2m05s"},    {3599, "59m59s"},   {3600, "60m00s"},    {3601, "1h0m01s"}, {5400, "1h30m00s"},
        {9000, "2h30m00s"}, {86399, "23h59m59s"}, {-5, "0:00s"},
    };
    for (auto [t, text] : cases) EXPECT_EQ(timeText(t), text) << t << " seconds";
}

TEST(StatsTexts, DayEndingsAndDateLines) {
    // 11, 12 and 13 take "th" although they end in 1, 2 and 3; 21, 22, 23 and 31 follow their last
    // digit again.
    const std::pair<int, const char*> cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                                 {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"},
                                                 {22, "22nd"}, {23, "23rd"}, {30, "30th"}, {31, "31st"}};
    for (auto [d, text] : cases) EXPECT_EQ(dayWithEnding(d), text);
    // Set before the first moment is made, since localTime, dayStamp and dateLines have to agree
    // on the zone.
    ScopedTZ tz("Europe/Berlin");
    auto lines = dateLines(dayStamp(localTime(2027, 2, 23, 15)));
    EXPECT_EQ(lines.weekday, "Tues");
    EXPECT_EQ(lines.dayOfMonth, "23rd");
    EXPECT_EQ(lines.month, "Feb");
    EXPECT_EQ(dateLines(dayStamp(localTime(2027, 7, 1, 9))).weekday, "Thur");
}

// A zone, a date in it and the first day its week must reach back to, written as year, month and
// day in one number.
struct KeyCase {
    const char* zone;
    int y, m, d;     // today
    long firstYmd;   // the day six days before
};

TEST(StatsDayKeys, SevenCalendarDaysEndingTodayMatchTheStoresDayStamps) {
    // Six days back from 1 March lands on 23 February in 2027 and on the 24th in the leap year
    // 2028. The New York week crosses the new year, and the Sydney one holds the end of summer
    // time, a day of 25 hours.
    const KeyCase cases[] = {
        {"Europe/Berlin", 2027, 3, 1, 20270223},    {"Europe/Berlin", 2028, 3, 1, 20280224},
        {"America/New_York", 2027, 1, 3, 20261228}, {"Australia/Sydney", 2027, 4, 6, 20270331},
        {"UTC", 2026, 12, 31, 20261225},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.y * 10000 + c.m * 100 + c.d));
        ScopedTZ tz(c.zone);
        // Half a minute before midnight, where a slip of an hour or a rounding up would already
        // move the week on by a day.
        std::time_t now = localTime(c.y, c.m, c.d, 23, 59, 30);
        auto keys = sevenDayKeys(now);
        EXPECT_EQ(localYmd(static_cast<std::time_t>(keys[0])), c.firstYmd);
        EXPECT_EQ(keys[6], dayStamp(now));
        for (size_t i = 1; i < 7; ++i) {
            // Each key is the stamp the store gives any moment of that day.
            std::time_t noon = static_cast<std::time_t>(keys[i]) + 12 * 3600;
            EXPECT_EQ(keys[i], dayStamp(noon));
            EXPECT_GT(keys[i], keys[i - 1]);
        }
    }
}

TEST(StatsDayKeys, AcrossTheChangeToSummerTimeNeighboursAre23HoursApart) {
    const std::pair<const char*, std::array<int, 3>> cases[] = {
        {"Europe/Berlin", {2027, 3, 28}}, {"America/New_York", {2027, 3, 14}}};
    for (const auto& [zone, change] : cases) {
        SCOPED_TRACE(zone);
        ScopedTZ tz(zone);
        // Today is two days after the change, so keys[4] is the day of the change itself and
        // keys[5] the day after it. Steps of a fixed 86400 seconds would miss the start of that
        // day's neighbours.
        auto keys = sevenDayKeys(localTime(change[0], change[1], change[2] + 2, 10));
        EXPECT_EQ(keys[5] - keys[4], 82800);  // the day of the change has 23 hours
        EXPECT_EQ(keys[4] - keys[3], 86400);
    }
}

// Members are set up in the order they are declared, and that order matters: docs needs dir, rows
// and reader need docs, and now needs tz, because localTime reads the zone.
class StatsFiguresFile : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path docs = dir.path() / "documents";
    ResultsFixture rows{docs};
    std::vector<std::string> log;
    // Collects what the reader reports, so that a test can demand silence.
    ResultsReader reader{docs, [this](const std::string& l) { log.push_back(l); }};
    ScopedTZ tz{"Europe/Berlin"};
    std::time_t now = localTime(2027, 5, 12, 18, 30);
    // The stamp of the day n days before today, by the calendar.
    int64_t day(int n) const {
        // Counts back by the calendar date and takes noon of that day, instead of subtracting n
        // times 86400 seconds. With today on 12 May, day(9) is the stamp of 3 May.
        std::tm tm{};
        localtime_r(&now, &tm);
        return dayStamp(localTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday - n, 12));
    }
    // Leaving out openTime means that no session is running, so only stored seconds count.
    StatsFigures build(StatsMode mode, std::optional<int64_t> openTime = std::nullopt) {
        return buildStatsFigures(mode, reader, now, openTime);
    }
};

TEST_F(StatsFiguresFile, NoFileGivesZerosAndCreatesNothing) {
    for (StatsMode mode : {StatsMode::Summary, StatsMode::DetailedReport, StatsMode::Action}) {
        // A session opened 300 seconds ago is the only source of time here, and it must land in
        // days[6], which is today.
        auto f = build(mode, now - 300);
        for (size_t i = 0; i < 6; ++i) EXPECT_EQ(f.days[i].seconds, 0);
        EXPECT_EQ(f.days[6].seconds, 300) << "the running session counts for today";
        for (auto& d : f.days) EXPECT_EQ(d.answers, 0);
        for (auto& r : f.categories) EXPECT_EQ(r.share, 0);
        for (auto& r : f.activities) EXPECT_EQ(r.share, 0);
        if (mode == StatsMode::Action) {
            // With no answers at all, each of the 18 activity rows is on this list, in the order
            // of the rows.
            EXPECT_EQ(f.notStarted.size(), 18u);
            EXPECT_EQ(f.notStarted.front(), "Mutliplication");
            EXPECT_EQ(f.notStarted.back(), "Perimeter Squares");
        }
    }
    // Reading must leave no file behind, and a missing file is an ordinary state that is not worth
    // a log line.
    EXPECT_FALSE(std::filesystem::exists(rows.file()));
    EXPECT_TRUE(log.empty());
}

TEST_F(StatsFiguresFile, AnEmptyFileGivesZerosAndStaysEmpty) {
    std::filesystem::create_directories(docs);
    // Makes a file of zero bytes: it exists, unlike in the test above, but holds no tables to
    // read.
    std::ofstream(rows.file()).close();
    auto f = build(StatsMode::Action);
    EXPECT_EQ(f.notStarted.size(), 18u);
    EXPECT_EQ(std::filesystem::file_size(rows.file()), 0u) << "read-only: no tables are made";
}

TEST_F(StatsFiguresFile, ShowsOnlyTheSevenDaysAndCountsEveryChildAndEveryDayInShares) {
    rows.addResult({"zub", "QVG3-A01-Multiply", "Mutliplication", 2, 1, day(0)});
    rows.addResult({"zub", "QVG3-A02-Divide", "Division", 0, 3, day(0)});
    rows.addResult({"ann", "QVG3-A01-Multiply", "Mutliplication", 4, 0, day(2)});
    rows.addResult({"zub", "QVG3-A07-Spelling", "Spelling", 5, 5, day(6)});
    rows.addResult({"zub", "QVG3-A07-Spelling", "Spelling", 7, 3, day(9)});  // before the week
    rows.addSeconds(100, day(0));
    rows.addSeconds(25, day(0));
    rows.addSeconds(3601, day(5));
    rows.addSeconds(999, day(8));

    auto f = build(StatsMode::Summary, now - 60);
    // Right and wrong both count as answers: today has 2 + 1 + 0 + 3 = 6. Index 6 is today and
    // index 0 is day(6). Today's seconds are 100 + 25 from the rows and 60 from the running
    // session, 185 in all; the 999 of day(8) appear nowhere.
    const int64_t answers[7] = {10, 0, 0, 0, 4, 0, 6};  // oldest first
    const int64_t seconds[7] = {0, 3601, 0, 0, 0, 0, 185};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(f.days[i].answers, answers[i]) << "day " << i;
        EXPECT_EQ(f.days[i].seconds, seconds[i]) << "day " << i;
    }
    ASSERT_EQ(f.categories.size(), 8u);
    // ASSERT cannot be used in a lambda that returns a value, so an unknown name is reported with
    // ADD_FAILURE, and -1 is a share no row can have.
    auto share = [&](const char* name) {
        for (auto& r : f.categories)
            if (r.label == name) return r.share;
        ADD_FAILURE() << name;
        return -1;
    };
    EXPECT_EQ(share("Mutliplication"), 86);  // 6 of 7, two children together
    EXPECT_EQ(share("Division"), 0);
    EXPECT_EQ(share("Spelling"), 60);        // 12 of 20, the old row included
    EXPECT_EQ(share("Geometry"), 0);
}

TEST_F(StatsFiguresFile, CodesAndGroupsFallIntoTheirRowsAndLists) {
    // The list of activities holds this one under QVG3-A03-SenteceJumble, so the 9 of 10 reach its
    // row only if the code used here is counted there as well.
    rows.addResult({"zub", "QVG3-A10-SenteceJumble", "Reading", 9, 1, day(1)});
    // This row and the next carry different codes for one activity. Together they give 2 right and
    // 1 wrong, a share of 67.
    rows.addResult({"zub", "Part of Speech", "Reading", 1, 1, day(1)});
    rows.addResult({"zub", "QVG3-A04-PartSpeech", "Reading", 1, 0, day(1)});
    rows.addResult({"zub", "QVG3-A06-Syllable", "Syllable", 4, 0, day(1)});
    rows.addResult({"zub", "QVG3-A10-Length", "Measurement", 1, 1, day(1)});
    rows.addResult({"zub", "QVG3-A12-Celsius", "Measurement", 0, 6, day(1)});
    rows.addResult({"zub", "QVG3-A13-Area", "geometry", 3, 0, day(1)});  // a group written otherwise

    auto detailed = build(StatsMode::DetailedReport);
    ASSERT_EQ(detailed.activities.size(), 18u);
    // Returns a reference into detailed, which therefore has to outlive each use. There is no row
    // to return for an unknown name, so it throws, and the test fails.
    auto row = [&](const char* name) -> const ShareRow& {
        for (auto& r : detailed.activities)
            if (r.label == name) return r;
        throw std::runtime_error(name);
    };
    EXPECT_EQ(row("Sentece Jumble").share, 90) << "counted under the code the activity sends";
    EXPECT_EQ(row("Part of Speech").totals.right, 2);
    EXPECT_EQ(row("Part of Speech").totals.wrong, 1);
    EXPECT_EQ(row("Syllable").share, 100);
    EXPECT_EQ(row("Celsius").share, 0);
    EXPECT_EQ(row("Volume").totals.right + row("Volume").totals.wrong, 0) << "Length has no row";
    // Activities go by their code, so the odd spelling of the group does not matter here, while it
    // does for the category below.
    EXPECT_EQ(row("Area").share, 100);

    auto summary = build(StatsMode::Summary);
    auto cat = [&](const char* name) -> const ShareRow& {
        for (auto& r : summary.categories)
            if (r.label == name) return r;
        throw std::runtime_error(name);
    };
    // 9 + 1 + 1 from the three rows of the group, whatever their codes.
    EXPECT_EQ(cat("Reading").totals.right, 11);
    EXPECT_EQ(cat("Measurement").totals.wrong, 7) << "Length counts in its group";
    EXPECT_EQ(cat("Geometry").share, 0) << "group names match exactly";
    int64_t total = 0;
    for (auto& r : summary.categories) total += r.totals.right;
    // 11 from Reading and 1 from Length. The 4 of Syllable and the 3 stored under "geometry" match
    // no category name and are left out.
    EXPECT_EQ(total, 12) << "Syllable is in no category";

    auto action = build(StatsMode::Action);
    EXPECT_EQ(action.outstanding, (std::vector<std::string>{"Sentece Jumble", "Syllable", "Area"}));
    EXPECT_EQ(action.satisfactory, (std::vector<std::string>{"Part of Speech"}));
    EXPECT_EQ(action.needsMorePractise, (std::vector<std::string>{"Celsius"})) << "all wrong needs practice";
    // Five of the 18 rows have answers. Length has no row, so it takes nothing off this list.
    EXPECT_EQ(action.notStarted.size(), 13u);
}

TEST_F(StatsFiguresFile, TheRunningSessionIsAddedToTodayOnly) {
    rows.addSeconds(40, day(0));
    rows.addSeconds(50, day(1));
    auto f = build(StatsMode::Summary, now - 300);
    // 40 stored and 300 running. Yesterday keeps its 50.
    EXPECT_EQ(f.days[6].seconds, 340);
    EXPECT_EQ(f.days[5].seconds, 50);
    // The session seems to have opened 50 seconds from now; the difference of -50 counts as zero
    // and is not taken from the stored 40.
    EXPECT_EQ(build(StatsMode::Summary, now + 50).days[6].seconds, 40) << "a clock set back adds nothing";
    EXPECT_EQ(build(StatsMode::Summary, std::nullopt).days[6].seconds, 40);
}

TEST(StatsFiguresDst, AWeekAcrossTheClockChangeFindsEveryDaysRows) {
    for (const char* zone : {"Europe/Berlin", "America/New_York"}) {
        SCOPED_TRACE(zone);
        ScopedTZ tz(zone);
        TempDir dir;
        ResultsFixture rows(dir.path());
        // No log function is given here, unlike in the fixture above.
        ResultsReader reader(dir.path(), nullptr);
        struct Ymd {
            int y, m, d;
        };
        // The day the clocks go forward in each zone. It is put in the middle of the week, so
        // there are days on both sides of it.
        const Ymd change = std::string(zone) == "Europe/Berlin" ? Ymd{2027, 3, 28} : Ymd{2027, 3, 14};
        // Rows stamped the way the results store stamps them, one answer more each day.
        for (int d = -3; d <= 3; ++d) {
            std::time_t at = localTime(change.y, change.m, change.d + d, 8);
            // d + 4 runs from 1 to 7, so the day at index i has i + 1 answers and 60 times as many
            // seconds. A day whose key is off by an hour would find no rows and show up with
            // zeros.
            rows.addResult({"zub", "QVG3-A13-Area", "Geometry", d + 4, 0, dayStamp(at)});
            rows.addSeconds(60 * (d + 4), dayStamp(at));
        }
        std::time_t now = localTime(change.y, change.m, change.d + 3, 21);
        auto f = buildStatsFigures(StatsMode::Summary, reader, now, std::nullopt);
        for (size_t i = 0; i < 7; ++i) {
            EXPECT_EQ(f.days[i].answers, static_cast<int64_t>(i + 1)) << "day " << i;
            EXPECT_EQ(f.days[i].seconds, static_cast<int64_t>(60 * (i + 1))) << "day " << i;
        }
    }
}

TEST(Academics, ListsKeepTheStoredTextsInOrder) {
    const auto& a = QV::academics();
    // These spellings are matched against stored results, and group names match exactly, so
    // correcting one here would cut it off from its rows.
    EXPECT_STREQ(a.mainQuestionCategories[4], "Mutliplication");
    EXPECT_STREQ(a.detailedQuestionTypesArray[2].code, "QVG3-A03-SenteceJumble");
    EXPECT_STREQ(a.detailedQuestionTypesArray[9].code, "QVG3-A11-Fahrenhiet");
    EXPECT_STREQ(a.detailedQuestionTypesArray[9].displayName, "Fahrenhiet");
    for (const auto& t : a.detailedQuestionTypesArray)
        EXPECT_EQ(std::string(t.code).find("QVG3-A10"), std::string::npos) << "there is no row numbered A10";
    // An activity's own code comes first, then the other text its results may be stored under. An
    // activity with no second text gives just its own code.
    EXPECT_EQ(QV::codesCountedUnder("QVG3-A04-PartSpeech"),
              (std::vector<std::string>{"QVG3-A04-PartSpeech", "Part of Speech"}));
    EXPECT_EQ(QV::codesCountedUnder("QVG3-A01-Multiply"), (std::vector<std::string>{"QVG3-A01-Multiply"}));
}

}  // namespace
