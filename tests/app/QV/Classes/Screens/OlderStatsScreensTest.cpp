// The two older report screens: the kindergarten variant of the weekly report (its own
// tables over the same code) and the plain one-line report of score slot 1. Nothing in the
// app opens them, so each test puts one into the family scene in place of the current report.
#include "QV/Classes/Scores/Scores.h"
#include "QV/Classes/Screens/StatsScreen_old.h"
#include "QV/Classes/Screens/StatsScreen_old_2.h"
#include "app/QV/FamilyRun.h"
#include "app/QV/ResultsFixture.h"
#include "Classes/Utils/DayStamp.h"
#include "support/Picture.h"
#include "support/ScopedTZ.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace QV::Classes::Screens;

namespace {

// The tests check the kindergarten report first as plain figures, then as a drawn screen, and the
// one-line report as a screen only. The figures come from buildStatsFigures, given the
// kindergarten tables and rows written to a temporary folder. For the drawn screens, OlderReport
// opens the family area, removes the current report and connects the older screen to the same bus
// and layer; a "showScreen" event and some simulated time then bring it up. Stored rows or score
// sheets have to be in place before that event, because the expected texts reflect what was stored
// when the report was shown.
std::string shot(const std::string& name) { return shotPath(ownShotDir(), name).string(); }

// The colour of one pixel of a PNG the engine wrote (all zero when it cannot be read).
SDL_Color pixel(const std::string& png, int x, int y) {
    // An unreadable picture gives zeros instead of stopping the test, so a colour check that
    // expects a bright channel, such as 132 or 231, then fails on its own.
    Picture p(png);
    return p.ok() ? p.at(x, y) : SDL_Color{0, 0, 0, 0};
}

// The family area opened from the main menu, with an older screen answering "statsScreen"
// in the screens layer instead of the current report.
template <class Screen>
struct OlderReport {
    // Declared before the screen because members are built in this order and the screen's
    // constructor needs run.h.app(). Destruction runs the other way, so the screen goes while the
    // app still exists.
    FamilyRun run;
    Screen screen;

    explicit OlderReport(HeadlessOptions opt = {}) : run(std::move(opt)), screen(run.h.app()) {
        // The scene used by the next two lines comes from the opened area, so this has to run
        // first.
        run.open();
        // The current report answers the same "statsScreen" event and also has an object named
        // "statsTitle". Left in place, it would slide in as well, and lookups by name could find
        // its parts.
        run.scene()->statsScreen().dispose();
        screen.init({.scene = &run.scene()->bus, .disp = run.scene()->screensLayer.get()});
    }
    // The bus is a parameter because the two older screens differ in which buses they listen to.
    // The 600 ms outlast the 500 ms slide, so callers see the screen at rest.
    void show(engine::Bus& on) {
        on.dispatch("onQVState", "showScreen", {{"screen", "statsScreen"}});
        run.h.advance(600);
    }
    void show() { show(run.scene()->bus); }
    std::string text(const std::string& name) { return run.text(name); }
    // Looks only inside the older screen's own group, where text() goes through the whole run. A
    // screen without a group counts as not having the name.
    bool has(const std::string& name) { return screen.group && screen.group->find(name); }
};

// The order matters: position i is compared with the table's own order and with the drawn label
// rowLabel_i.
const std::vector<std::string> kCategories = {"Number Recognition", "Counting", "Bigger/Smaller",
                                               "Shapes", "Pattern Recognition", "Spelling"};
// Position i stands for activity number i + 1, so "Bubble Sets" at index 2 belongs to A03. The
// list also serves as the expected "not started" list when no activity has answers.
const std::vector<std::string> kActivities = {"Bubble Pop",   "Bigger Smaller", "Bubble Sets",  "Missing Numbers",
                                               "Basic Patterns", "First Letter", "Spelling",     "Shapes",
                                               "Number Words", "Animals",        "Colors",       "Hard Patterns"};

TEST(OlderReportTables, SixCategoriesAndTwelveActivitiesInDisplayOrder) {
    const auto& t = StatsScreenOld2::tables();
    EXPECT_EQ(t.categories, kCategories);
    ASSERT_EQ(t.activities.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(t.activities[i].displayName, kActivities[i]);
        ASSERT_EQ(t.activities[i].codes.size(), 1u);
        // Two digits and the terminating zero need three characters, and the highest number
        // printed is 12.
        char number[4];
        std::snprintf(number, sizeof number, "%02zu", i + 1);
        // A find result of 0 means the code starts with the prefix. Index 1 must start with
        // "QVT-A02-", while index 2 must start with "QVK-A03-"; the closing dash ends the number.
        EXPECT_EQ(t.activities[i].codes[0].find(std::string(i == 1 ? "QVT-A" : "QVK-A") + number + "-"), 0u)
            << t.activities[i].codes[0];
    }
    EXPECT_EQ(t.activities[2].codes[0], "QVK-A03-BubbleSets");
}

// Figures without a screen: a fixed moment, a fresh folder and one reader over it. The reader is
// built before a test adds its rows, so the tests also rely on build() seeing rows written later.
class OlderReportFigures : public ::testing::Test {
protected:
    // First member, so UTC already applies when the day stamp below is worked out. The expected
    // day columns would otherwise depend on the time zone of the machine.
    ScopedTZ tz{"UTC"};
    TempDir dir;
    ResultsFixture rows{dir.path()};
    ResultsReader reader{dir.path(), nullptr};
    // A fixed time, 36000 seconds (ten hours) into its UTC day, well away from midnight at either
    // end.
    std::time_t now = 1767261600;
    int64_t today = ::Classes::Utils::dayStamp(now);
    // The last argument is what makes these the kindergarten figures; the tests vary only the
    // mode.
    StatsFigures build(StatsMode mode) { return buildStatsFigures(mode, reader, now, std::nullopt, StatsScreenOld2::tables()); }
};

TEST_F(OlderReportFigures, ThisAppsOwnAnswersMatchNoRowButCountInTheWeek) {
    rows.addResult({"zub", "QVG3-A01-Multiply", "Mutliplication", 4, 1, today});
    rows.addResult({"zub", "QVG3-A07-Spelling", "Spelling ", 2, 0, today});  // not the category "Spelling"
    auto summary = build(StatsMode::Summary);
    // Stops here on a wrong count, so a failure is not repeated for each category below.
    ASSERT_EQ(summary.categories.size(), 6u);
    for (const auto& r : summary.categories) EXPECT_EQ(r.share, 0) << r.label;
    // Index 6 is today, the last of the seven days. The day count takes in answers whose code is
    // in no table: 4 + 1 from the first row and 2 + 0 from the second make 7.
    EXPECT_EQ(summary.days[6].answers, 7);
    auto detailed = build(StatsMode::DetailedReport);
    ASSERT_EQ(detailed.activities.size(), 12u);
    for (const auto& r : detailed.activities) EXPECT_EQ(r.totals.right + r.totals.wrong, 0) << r.label;
    auto action = build(StatsMode::Action);
    // Answers under unknown codes start no activity, so all twelve names stay in the list, in
    // table order.
    EXPECT_EQ(action.notStarted, kActivities);
    EXPECT_TRUE(action.outstanding.empty() && action.satisfactory.empty() && action.needsMorePractise.empty());
}

// The same rows are grouped in two ways: the category shares go by the category text, the activity
// shares by the code.
TEST_F(OlderReportFigures, KindergartenAnswersFillTheirActivityAndCategory) {
    rows.addResult({"zub", "QVK-A03-BubbleSets", "Counting", 3, 1, today});
    // The rows carry different first fields, "zub" and "ann", and both count. The 90 % for Number
    // Recognition comes from this row alone, and 86400 seconds back puts it on yesterday.
    rows.addResult({"ann", "QVK-A01-PopBubblesIdentifyNumbers", "Number Recognition", 9, 1, today - 86400});
    rows.addResult({"zub", "QVT-A02-BubbleBiggestSmallest", "Bigger/Smaller", 1, 3, today - 2 * 86400});
    // The second activity is filed under QVT: a QVK row of that number counts only in its group.
    rows.addResult({"zub", "QVK-A02-BubbleBiggestSmallest", "Bigger/Smaller", 5, 0, today - 2 * 86400});
    auto summary = build(StatsMode::Summary);
    // Right answers over all answers, rounded: 9 of 10 is 90, 3 of 4 is 75. Bigger/Smaller joins
    // both of its rows, (1 + 5) of (4 + 5), which is 66.7 and becomes 67.
    const int categoryShares[] = {90, 75, 67, 0, 0, 0};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(summary.categories[i].share, categoryShares[i]) << kCategories[i];
    // Oldest day first. Two days ago is index 4 and holds both Bigger/Smaller rows, 4 + 5 = 9;
    // yesterday has 10 and today 4.
    const int64_t answers[] = {0, 0, 0, 0, 9, 10, 4};
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(summary.days[i].answers, answers[i]) << "day " << i;

    auto detailed = build(StatsMode::DetailedReport);
    EXPECT_EQ(detailed.activities[0].share, 90);
    // Only the QVT row matches this activity's code, so the share is 1 of 4. With the QVK row
    // included it would be 67, as in the category.
    EXPECT_EQ(detailed.activities[1].share, 25);
    EXPECT_EQ(detailed.activities[1].totals.right, 1);
    EXPECT_EQ(detailed.activities[2].share, 75);

    // The lists follow the activity shares: 90 lands in outstanding, 75 in satisfactory and 25 in
    // needsMorePractise. The nine of twelve activities without answers remain.
    auto action = build(StatsMode::Action);
    EXPECT_EQ(action.outstanding, std::vector<std::string>{"Bubble Pop"});
    EXPECT_EQ(action.needsMorePractise, std::vector<std::string>{"Bigger Smaller"});
    EXPECT_EQ(action.satisfactory, std::vector<std::string>{"Bubble Sets"});
    EXPECT_EQ(action.notStarted.size(), 9u);
}

TEST(OlderReportScreen, ShowsTheKindergartenTablesInEveryModeFromDataDb) {
    TempDir root;
    HeadlessOptions opt;
    // Both the short-lived app below and the report opened later use this folder, which is how the
    // rows written in between reach the screen.
    opt.documentsDir = root.path();
    {
        // This app exists only to supply the day stamp. Its scope closes before the report's app
        // starts on the same folder.
        HeadlessApp probe(opt);
        // Taken from the app and not from a fixed number, because the screen works out its seven
        // days from the app's own day.
        int64_t today = probe.app().today();
        ResultsFixture rows(root.path() / "documents");
        rows.addResult({"zub", "QVK-A03-BubbleSets", "Counting", 3, 1, today});
        rows.addResult({"zub", "QVK-A01-PopBubblesIdentifyNumbers", "Number Recognition", 9, 1, today - 86400});
        rows.addResult({"zub", "QVT-A02-BubbleBiggestSmallest", "Bigger/Smaller", 1, 3, today - 2 * 86400});
        rows.addResult({"zub", "QVG3-A01-Multiply", "Mutliplication", 4, 0, today});
        // 125 seconds are 2 * 60 + 5, drawn as "2m05s" in yesterday's column, index 5.
        rows.addSeconds(125, today - 86400);
    }
    OlderReport<StatsScreenOld2> r(opt);
    r.show();
    EXPECT_EQ(r.screen.mode(), StatsMode::Summary);
    EXPECT_EQ(r.screen.group->y, 0);
    EXPECT_EQ(r.text("statsTitle"), "Results");
    // 3 + 1 from Bubble Sets and 4 + 0 from the QVG3 row, which has no row of its own in the table
    // below.
    EXPECT_EQ(r.text("dayAnswers_6"), "8") << "today's kindergarten and own answers";
    EXPECT_EQ(r.text("dayTime_5"), "2m05s");
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(r.text("rowLabel_" + std::to_string(i)), kCategories[i]);
    EXPECT_FALSE(r.has("rowLabel_6"));
    EXPECT_EQ(r.text("shareText_0"), "90 %");
    EXPECT_EQ(r.text("shareText_1"), "75 %");
    EXPECT_EQ(r.text("shareText_3"), "0 %");
    EXPECT_TRUE(r.has("greenBar_1"));
    EXPECT_FALSE(r.has("greenBar_3")) << "no green at a share of 0";
    EXPECT_NEAR(r.screen.contentBottom(), 494 + 8 * 60, 0.01) << "six rows and the two blank ones";
    auto summaryPng = shot("older-report-summary.png");
    ASSERT_TRUE(savePicture(r.run.h.engine(), summaryPng));
    // The Counting row, centred at y 494 + 60 + 30: green for 75 %, then red.
    SDL_Color green = pixel(summaryPng, 320, 584), red = pixel(summaryPng, 800, 584);
    EXPECT_NEAR(green.r, 132, 4);
    EXPECT_NEAR(green.g, 196, 4);
    EXPECT_NEAR(red.r, 255, 4);
    EXPECT_NEAR(red.g, 0, 4);

    // The rows are rebuilt during the tap itself; no time is advanced before the new labels are
    // read.
    ASSERT_TRUE(r.run.h.tapNamed("selector_2"));
    EXPECT_EQ(r.screen.mode(), StatsMode::DetailedReport);
    for (size_t i = 0; i < 12; ++i) EXPECT_EQ(r.text("rowLabel_" + std::to_string(i)), kActivities[i]);
    EXPECT_FALSE(r.has("rowLabel_12"));
    EXPECT_EQ(r.text("shareText_1"), "25 %");
    EXPECT_EQ(r.text("shareText_2"), "75 %");
    // Twelve activities and again two blank rows: 494 + 840 = 1334.
    EXPECT_NEAR(r.screen.contentBottom(), 494 + 14 * 60, 0.01);
    ASSERT_TRUE(savePicture(r.run.h.engine(), shot("older-report-detailed.png")));

    ASSERT_TRUE(r.run.h.tapNamed("selector_3"));
    EXPECT_EQ(r.text("listHeading_outstanding"), "These are OutStanding");
    EXPECT_EQ(r.text("listName_outstanding_0"), "Bubble Pop");
    EXPECT_EQ(r.text("listName_needsMorePractise_0"), "Bigger Smaller");
    EXPECT_EQ(r.text("listName_satisfactory_0"), "Bubble Sets");
    // The first three activities have answers, so the list starts with the fourth, and its ninth
    // and last name is the twelfth activity.
    EXPECT_EQ(r.text("listName_notStarted_0"), "Missing Numbers");
    EXPECT_EQ(r.text("listName_notStarted_8"), "Hard Patterns");
    EXPECT_FALSE(r.has("listName_notStarted_9"));
    ASSERT_TRUE(savePicture(r.run.h.engine(), shot("older-report-action.png")));

    // Another screen takes over: the report slides out and is left empty; shown again from
    // the app bus, it opens on Summary.
    r.run.scene()->bus.dispatch("onQVState", "showScreen", {{"screen", "loginScreen"}});
    r.run.h.advance(400);
    EXPECT_EQ(r.screen.mode(), StatsMode::Hidden);
    EXPECT_EQ(r.screen.group->numChildren(), 0u);
    r.show(r.run.h.app().app);
    EXPECT_EQ(r.screen.mode(), StatsMode::Summary);
    EXPECT_EQ(r.text("rowLabel_5"), "Spelling");
    // "reset" and "exit" hide it, on either bus.
    r.run.scene()->bus.dispatch("onQVState", "reset");
    EXPECT_FALSE(r.screen.group->isVisible);
    // Made visible again by hand; otherwise the check after "exit" would pass merely because
    // "reset" had already hidden the group.
    r.screen.show();
    r.run.h.app().app.dispatch("onQVState", "exit");
    EXPECT_FALSE(r.screen.group->isVisible);
}

// With no answers there is nothing to divide by, and the share still has to read "0 %" with no
// green bar. A list without names leaves out its heading too.
TEST(OlderReportScreen, AnEmptyStoreShowsZerosAndEveryActivityNotStarted) {
    OlderReport<StatsScreenOld2> r;
    r.show();
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(r.text("shareText_" + std::to_string(i)), "0 %");
        EXPECT_FALSE(r.has("greenBar_" + std::to_string(i)));
    }
    ASSERT_TRUE(r.run.h.tapNamed("selector_3"));
    EXPECT_FALSE(r.has("listHeading_outstanding"));
    EXPECT_EQ(r.text("listHeading_notStarted"), "These are not started");
    EXPECT_EQ(r.text("listName_notStarted_11"), "Hard Patterns");
}

// The plain report of score slot 1.
struct SlotCase {
    const char* what;
    // Changes the two sheets in place, through references into the app's settings, before the
    // report is shown.
    std::function<void(engine::Json& live, engine::Json& recorded)> sheets;
    const char* name;
    const char* total;
    const char* correct;
};

TEST(OldestReportScreen, ShowsSlotOneOfBothSheetsSummed) {
    const SlotCase cases[] = {
        {"3 and 2 live, 5 and 4 recorded",
         [](engine::Json& l, engine::Json& r) {
             // The report adds the sheets field by field: 3 + 5 = 8 in total and 2 + 4 = 6
             // correct.
             l["score1AmountTotal"] = 3, l["score1AmountCorrect"] = 2;
             r["score1AmountTotal"] = 5, r["score1AmountCorrect"] = 4;
         },
         "Number Recognition", "Total: 8", "Correct: 6"},
        {"all amounts 0", [](engine::Json&, engine::Json&) {}, "Number Recognition", "Total: 0", "Correct: 0"},
        {"a merge renamed slot 1",
         [](engine::Json& l, engine::Json& r) {
             // Only the live sheet gets the new name, and the report shows it although the amounts
             // come from the recorded sheet.
             l["score1Name"] = "Bubble Numbers";
             r["score1AmountTotal"] = 30, r["score1AmountCorrect"] = 12;
         },
         "Bubble Numbers", "Total: 30", "Correct: 12"},
        {"the recorded sheet lacks slot 1",
         [](engine::Json& l, engine::Json& r) {
             l["score1AmountTotal"] = 4, l["score1AmountCorrect"] = 1;
             // Removes the slot's six fields one by one, "score1Name" to "score1AmountCorrect",
             // and leaves the rest of the sheet alone. The live amounts then stand by themselves.
             for (const char* f : {"Name", "Type", "Category", "SubCategory", "AmountTotal", "AmountCorrect"})
                 r.erase(std::string("score1") + f);
         },
         "Number Recognition", "Total: 4", "Correct: 1"},
        {"the live sheet lacks slot 1 and an amount is text",
         [](engine::Json& l, engine::Json& r) {
             l = engine::Json::object();
             // A text where a number belongs counts as 0, and the other amount of the same slot is
             // still used.
             r["score1AmountTotal"] = "ten", r["score1AmountCorrect"] = 2;
         },
         "Number Recognition", "Total: 0", "Correct: 2"},
        {"no sheets at all", [](engine::Json& l, engine::Json& r) { l = nullptr, r = nullptr; }, "Number Recognition",
         "Total: 0", "Correct: 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new app for each case, so edits to the settings cannot leak into the next one.
        OlderReport<StatsScreenOld> r;
        QV::Classes::Scores::Scores sheet(r.run.h.app());
        sheet.init({.scene = nullptr, .disp = r.run.scene()->screensLayer.get()});
        // A reference, not a copy: the case has to edit the settings that the screen itself reads.
        auto& scores = (*r.run.h.app().qvSettings)["scores"];
        c.sheets(scores["liveScores"], scores["recordedScores"]);
        r.show();
        EXPECT_EQ(r.text("oldScoreName"), c.name);
        EXPECT_EQ(r.text("oldScoreTotal"), c.total);
        EXPECT_EQ(r.text("oldScoreCorrect"), c.correct);
        // The twelve entries and their two category fields stay the same whatever the sheets hold,
        // even when both are null.
        ASSERT_EQ(r.screen.entries().size(), 12u);
        for (const auto& e : r.screen.entries()) {
            EXPECT_EQ(e.scoreCategory, "math");
            EXPECT_EQ(e.scoreSubCategory, "numberRecognition");
        }
    }
}

TEST(OldestReportScreen, LayoutSlideAndHiding) {
    OlderReport<StatsScreenOld> r;
    QV::Classes::Scores::Scores sheet(r.run.h.app());
    sheet.init({.scene = nullptr, .disp = r.run.scene()->screensLayer.get()});
    (*r.run.h.app().qvSettings)["scores"]["liveScores"]["score1AmountTotal"] = 3;

    // Built hidden and below the stage; the slide shows it and brings it up in 500 ms.
    r.screen.startScreen();
    EXPECT_FALSE(r.screen.group->isVisible);
    EXPECT_EQ(r.screen.group->y, r.run.h.app().screen.dH);
    // Clears what startScreen built, so the event below starts from an empty screen, as in normal
    // use.
    r.screen.cleanUp();
    // Sent directly because show() would advance 600 ms and skip the middle of the slide.
    r.run.scene()->bus.dispatch("onQVState", "showScreen", {{"screen", "statsScreen"}});
    EXPECT_TRUE(r.screen.group->isVisible);
    // Half of the slide is over here. The next 300 ms bring the total to 550, just past its end.
    r.run.h.advance(250);
    EXPECT_GT(r.screen.group->y, 0);
    r.run.h.advance(300);
    EXPECT_EQ(r.screen.group->y, 0);

    auto* bg = dynamic_cast<engine::Image*>(r.screen.group->find("oldStatsBackground"));
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->path, "images/qv/pkstats/stats-bg.png");
    EXPECT_EQ(bg->w, 1024);
    EXPECT_EQ(bg->h, 768);
    auto* bar = dynamic_cast<engine::Image*>(r.screen.group->find("oldScoreBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->path, "images/qv/pkstats/score-bg.png");
    // Takes the anchor out of the position to get the left edge, so the check holds whichever
    // anchor the image uses.
    EXPECT_EQ(bar->x - bar->anchorX * bar->w, 180);
    // The vertical centre, again for any anchor: with anchorY 0.5 it is y itself, with anchorY 0
    // it is y plus half the height.
    EXPECT_EQ(bar->y - (bar->anchorY - 0.5) * bar->h, 390);
    auto* panel = dynamic_cast<engine::Rect*>(r.screen.group->find("oldScorePanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->x - panel->anchorX * panel->w, 180);
    EXPECT_EQ(panel->y - panel->anchorY * panel->h, 435);
    EXPECT_EQ(panel->cornerRadius, 15);
    for (const char* name : {"oldScoreName", "oldScoreTotal", "oldScoreCorrect"}) {
        auto* t = dynamic_cast<engine::Text*>(r.screen.group->find(name));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->y, 220);
        EXPECT_EQ(t->font, "MarkerFelt-Wide");
        EXPECT_EQ(t->size, 24);
    }
    auto png = shot("oldest-report.png");
    ASSERT_TRUE(savePicture(r.run.h.engine(), png));
    // A point inside the panel, 390 right of its left edge and 45 below its top.
    SDL_Color fill = pixel(png, 570, 480);
    EXPECT_NEAR(fill.r, 231, 4);
    EXPECT_NEAR(fill.g, 231, 4);
    EXPECT_NEAR(fill.b, 189, 4);

    // Shown again: one line, not two. The app bus does not reach it; "reset" and "exit" hide it.
    r.show();
    EXPECT_EQ(r.screen.group->findAll("oldScoreTotal").size(), 1u);
    r.run.h.app().app.dispatch("onQVState", "showScreen", {{"screen", "loginScreen"}});
    r.run.h.advance(400);
    EXPECT_TRUE(r.screen.group->isVisible);
    EXPECT_EQ(r.screen.group->y, 0);
    for (const char* phase : {"reset", "exit"}) {
        // Each phase has to hide a visible group, and the phase before has just hidden it.
        r.screen.group->isVisible = true;
        r.run.scene()->bus.dispatch("onQVState", phase);
        EXPECT_FALSE(r.screen.group->isVisible) << phase;
    }
    // Another screen on the scene's bus slides it out and leaves it empty.
    r.show();
    r.run.scene()->bus.dispatch("onQVState", "showScreen", {{"screen", "loginScreen"}});
    r.run.h.advance(400);
    EXPECT_EQ(r.screen.group->numChildren(), 0u);
}

}  // namespace
