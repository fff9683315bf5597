/*
 * Drives the family scene from the main menu in a headless app and reads back what is on screen:
 * the weekly report, the top bar with the child's badge, and the events sent. Results and play
 * time are put in as database rows or as answer events, and the report works them out when it is
 * built, so a test supplies its data first and then opens or rebuilds the report. Time moves by
 * advance(), which has to cover a slide before positions are checked. In the day columns 6 is
 * today and 0 is six days ago.
 */
#include "Classes/Utils/SecondsTracker.h"
#include "app/QV/FamilyRun.h"
#include "QV/Classes/Screens/StatsTexts.h"
#include "app/QV/ResultsFixture.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <fstream>

namespace {

// Null when the scene is not loaded. The group still belongs to the report screen; the pointer is
// just borrowed.
engine::Group* statsGroup(FamilyRun& run) {
    auto* s = run.scene();
    return s ? s->statsScreen().group.get() : nullptr;
}

TEST(FamilyScene, MainMenuToTheReportAndHomeAndBackAgain) {
    FamilyRun run;
    run.h.advance(2100);
    // Drops what start-up and the menu sent, so the phases below are those of the tap alone.
    run.h.clearEvents();
    ASSERT_TRUE(run.h.tapNamed("qvBtn"));
    EXPECT_EQ(run.h.phases(), std::vector<std::string>{"button"});
    run.h.advance(900);
    auto* scene = run.scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(run.h.app().scenes().currentName(), "QV.sceneqv");
    EXPECT_DOUBLE_EQ(statsGroup(run)->y, 0) << "the report has slid up";
    EXPECT_EQ(run.text("statsTitle"), "Results");
    EXPECT_EQ(run.h.phases("onParseState").size(), 0u) << "logged out: no automatic log-in";
    EXPECT_EQ(run.text("avatarName"), "Child");
    // The default child is ["Child", 3, 4, "objectId", "girl"], and its third item, 4, picks the
    // picture.
    EXPECT_EQ(static_cast<engine::Image*>(run.h.find("avatarPicture"))->path, "images/qv/avatar/avatar-4.png");

    run.h.clearEvents();
    ASSERT_TRUE(run.h.tapNamed("qvHomeBtn"));
    // front() on an empty vector is undefined, so an empty list has to end the test here.
    ASSERT_FALSE(run.h.phases().empty());
    EXPECT_EQ(run.h.phases().front(), "button") << "the app's click, then the main menu's own phases";
    run.h.advance(100);
    EXPECT_EQ(run.h.app().scenes().currentName(), "scenemenu");
    EXPECT_EQ(run.h.app().qvSettings->getNumber("activeScreen"), 11);
    EXPECT_EQ(run.scene(), scene) << "the family scene stays loaded";

    // Back again: the same scene, the report rebuilt with what was answered meanwhile.
    run.h.app().app.dispatch("onQVState", "onCorrectAnswer",
                             {{"exerciseId", "QVG3-A01-Multiply"}, {"exerciseGroup", "Mutliplication"},
                              {"exerciseGrade", "3"}});
    run.open();
    EXPECT_EQ(run.scene(), scene);
    // One right answer and no wrong one: 1 in today's column, and 1 of 1 makes 100 % in the
    // exercise's row.
    EXPECT_EQ(run.text("dayAnswers_6"), "1");
    EXPECT_EQ(run.text("shareText_4"), "100 %");
    EXPECT_EQ(run.h.app().qvSettings->getNumber("activeScreen"), 8);
}

TEST(FamilyScene, TodaysTimeIncludesTheRunningSession) {
    FamilyRun run;
    // The session as a whole: what is booked of it already and what is not yet.
    int64_t open = run.h.app().secondsTracker()->TT()["openTime"].get<int64_t>();
    run.h.advance(60000);
    run.open();
    ASSERT_TRUE(run.h.tapNamed("qvStatsBtn"));  // built afresh at this moment
    // Taken right after the rebuild with no advance() between, so the report and this sum see the
    // same moment.
    int64_t running = run.h.engine().clock().epochSeconds() - open;
    // The waits add up to 60000 + 2100 + 900 ms, which is 63 seconds; 62 leaves one second of
    // slack.
    EXPECT_GE(running, 62) << "a minute of waiting, the menu and the slides";
    // The two formats below have no hours, so a longer session could not be compared.
    ASSERT_LT(running, 3600);
    // Under an hour: minutes and seconds, "M:SSs" below two minutes and "MmSSs" from there.
    char expected[32];
    // 63 seconds give "1:03s" and 125 give "2m05s"; the seconds are padded to two digits in both
    // forms.
    std::snprintf(expected, sizeof expected, running >= 120 ? "%lldm%02llds" : "%lld:%02llds",
                  static_cast<long long>(running / 60), static_cast<long long>(running % 60));
    EXPECT_EQ(run.text("dayTime_6"), expected);
    EXPECT_EQ(run.text("dayTime_0"), "0:00s");
}

TEST(FamilyScene, AWeekOfRowsFillsTheTableAndTheModes) {
    TempDir root;
    HeadlessOptions opt;
    opt.documentsDir = root.path();
    {
        ResultsFixture rows(root.path() / "documents");
        // Started just to learn which day the app takes for today, and gone at the end of the
        // block, before the app under test opens the same folder. Days are stored in seconds, so
        // 86400 is one day back.
        HeadlessApp probe(opt);
        int64_t today = probe.app().today();
        rows.addResult({"zub", "QVG3-A01-Multiply", "Mutliplication", 6, 1, today});
        rows.addResult({"zub", "QVG3-A02-Divide", "Division", 0, 4, today - 86400});
        rows.addSeconds(125, today - 2 * 86400);
    }
    FamilyRun run(opt);
    run.open();
    // Right and wrong answers both count: 6 + 1 today, 0 + 4 yesterday.
    EXPECT_EQ(run.text("dayAnswers_6"), "7");
    EXPECT_EQ(run.text("dayAnswers_5"), "4");
    EXPECT_EQ(run.text("dayTime_4"), "2m05s");
    EXPECT_EQ(run.text("rowLabel_4"), "Mutliplication");
    // 6 of 7 is 85.7 %, shown rounded to 86.
    EXPECT_EQ(run.text("shareText_4"), "86 %");
    EXPECT_EQ(run.text("shareText_5"), "0 %");
    EXPECT_EQ(run.h.find("greenBar_5"), nullptr) << "no green bar for a share of 0";
    ASSERT_NE(run.h.find("greenBar_4"), nullptr);
    // The bar is drawn from the rounded share: 512 * 0.86 is 440.32, where 512 * 6 / 7 would be
    // about 438.86.
    EXPECT_NEAR(static_cast<engine::Rect*>(run.h.find("greenBar_4"))->w, 512 * 0.86, 1e-9);

    ASSERT_TRUE(run.h.tapNamed("selector_2"));
    // A reference to the screen itself, which stays the same object while its contents are
    // rebuilt, so it serves for the rest of the test.
    auto& stats = run.scene()->statsScreen();
    EXPECT_EQ(stats.mode(), QV::Classes::Screens::StatsMode::DetailedReport);
    EXPECT_DOUBLE_EQ(stats.group->y, 0) << "a mode change rebuilds in place";
    EXPECT_EQ(run.text("rowLabel_17"), "Perimeter Squares");

    ASSERT_TRUE(run.h.tapNamed("selector_3"));
    EXPECT_EQ(run.text("listHeading_outstanding"), "These are OutStanding");
    EXPECT_EQ(run.text("listName_outstanding_0"), "Mutliplication");
    EXPECT_EQ(run.text("listName_needsMorePractise_0"), "Division");
    // Row 17 of the detailed report is entry 15 here, because Mutliplication and Division have
    // answers and went to other lists: 17 - 2 = 15.
    EXPECT_EQ(run.text("listName_notStarted_15"), "Perimeter Squares");
    EXPECT_EQ(run.h.find("listHeading_satisfactory"), nullptr) << "an empty list shows nothing";

    // The report button while the report is up: one report, back in Summary at the top.
    stats.scrollView()->scrollTo(0, 300);
    // Empties the sound records so that the first one after the tap is the tap's own.
    run.h.engine().audio().clearRecords();
    ASSERT_TRUE(run.h.tapNamed("qvStatsBtn"));
    ASSERT_FALSE(run.h.engine().audio().records().empty());
    EXPECT_EQ(run.h.engine().audio().records()[0].what, "play");
    EXPECT_EQ(run.h.engine().audio().records()[0].file, "media/audio/popbutton.mp3") << "the button's own click";
    EXPECT_DOUBLE_EQ(run.h.engine().audio().records()[0].volume, 0.5);
    // Pressed again with no time passed, while the first press may still be at work; the checks
    // below want a single report all the same.
    ASSERT_TRUE(run.h.tapNamed("qvStatsBtn"));
    run.h.advance(600);
    EXPECT_EQ(stats.mode(), QV::Classes::Screens::StatsMode::Summary);
    EXPECT_EQ(stats.group->numChildren(), 2u) << "background and one scroll view";
    EXPECT_DOUBLE_EQ(stats.scrollView()->scrollPosition().y, 0);
    EXPECT_EQ(run.h.app().scenes().get("QV.sceneqv")->view->findAll("statsTitle").size(), 1u);
}

TEST(FamilyScene, ScreenProtocolEmptiesOnUnknownNames) {
    FamilyRun run;
    run.open();
    auto& bus = run.scene()->bus;
    // No screen answers to this name, so the one that is up leaves and nothing takes its place.
    bus.dispatch("onQVState", "showScreen", {{"screen", "friendsScreen"}});
    run.h.advance(400);
    EXPECT_EQ(statsGroup(run)->numChildren(), 0u) << "every screen slid out";
    EXPECT_EQ(run.scene()->statsScreen().mode(), QV::Classes::Screens::StatsMode::Hidden);
    EXPECT_NE(run.h.find("qvHUD"), nullptr) << "the top bar stays";

    run.h.app().app.dispatch("onQVState", "showScreen", {{"screen", "statsScreen"}});
    run.h.advance(600);
    EXPECT_DOUBLE_EQ(statsGroup(run)->y, 0) << "the report also listens on the app bus";
    EXPECT_EQ(run.text("statsTitle"), "Results");
}

TEST(FamilyScene, BackdropTapAndBadgeChanges) {
    FamilyRun run;
    run.open();
    int taps = 0;
    auto l = run.scene()->bus.listen("backgroundTapped", [&](const engine::Event&) { ++taps; });
    run.scene()->statsScreen().group->isVisible = false;  // the report covers the backdrop
    run.h.tap(600, 600);
    EXPECT_EQ(taps, 1);

    auto& qv = *run.h.app().qvSettings;
    // The badge shows child 1, the first entry: item 2 is the avatar number and item 0 the name.
    qv["childrensObjects"][0][2] = 9;
    qv["childrensObjects"][0][0] = "Mia";
    run.h.app().app.dispatch("onQVState", "changeAvatar");
    run.h.advance(100);
    run.h.app().app.dispatch("onQVState", "changeAvatar");  // dropped: a change is under way
    run.h.advance(700);
    // Two pictures here would mean that the old badge was left behind or that the second event
    // built one of its own.
    EXPECT_EQ(run.h.find("qvHUD")->parent()->findAll("avatarPicture").size(), 1u);
    EXPECT_EQ(static_cast<engine::Image*>(run.h.find("avatarPicture"))->path, "images/qv/avatar/avatar-9.png");
    EXPECT_EQ(run.text("avatarName"), "Mia");

    qv["childrensObjects"] = nlohmann::json::array();
    run.h.app().app.dispatch("onQVState", "loggedIn");
    run.h.advance(1300);
    EXPECT_EQ(run.h.find("avatarName"), nullptr) << "no child: an empty frame";
    EXPECT_NE(run.h.find("qvHomeBtn"), nullptr);
}

TEST(FamilyScene, AStoredAccountAsksForAnAutomaticLogIn) {
    TempDir root;
    std::filesystem::create_directories(root.path() / "documents" / "boxes");
    // Has to be on disk before the app is built. The flag alone is enough to make the scene ask
    // for the log-in, and the check wants that one request and no other phase.
    std::ofstream(root.path() / "documents" / "boxes" / "qvSettings.box") << R"({"isLoggedIn": true})";
    HeadlessOptions opt;
    opt.documentsDir = root.path();
    FamilyRun run(opt);
    run.open();
    EXPECT_EQ(run.h.phases("onParseState"), std::vector<std::string>{"autoLogin"});
}

}  // namespace
