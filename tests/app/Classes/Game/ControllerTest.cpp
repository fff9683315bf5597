/*
 * Runs the game headless and checks which activity the controller draws next and how it counts
 * questions. The draw tests sample subjectDraw or drawStartPhase many times and compare the
 * results with fixed sets, with the controller's own activity list, or with chances worked out
 * from the subject table. The other tests answer questions through GameRun and follow the phases
 * on the scene bus together with the numberOfQuestionsRight setting. Their listeners are attached
 * after run.enter, so the start of the first question is not among the phases they record.
 */
#include "Classes/Game/ActivityTable.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

TEST(Controller, SubjectTableDrawsOnlyTheSubjectsActivities) {
    GameRun run;
    run.enter("multiply");
    auto* c = run.controller();
    ASSERT_NE(c, nullptr);
    const std::set<std::string> geometry = {"newPerimeterSquares", "newPerimeterIrregularShapes",
                                            "newPerimeterRectangles", "newAreaInSquareCentimetres",
                                            "newAreaInSquareCentimetresTwo", "newIdentifyAngles",
                                            "newPerimeters", "newArea"};
    struct Case {
        std::string training;
        std::set<std::string> phases;
    };
    std::vector<Case> cases = {
        {"sentenceJumble", {"newSentenceJumble"}},
        {"partsOfSpeech", {"newPartsOfSpeech"}},
        {"syllables", {"newSyllables"}},
        {"spelling", {"newSpelling"}},
        {"grammarAndTense", {"newTensesWords", "newTensesSentences"}},
        {"multiply", {"newMultiply"}},
        {"divide", {"newDivide"}},
        {"geometry", geometry},
        {"decimalsFractions", {"newDecimalLeastGreatest", "newAddDecimals", "newFractionsToDecimals", "newDecimalsToFractions"}},
        {"measurement", {"newVolume", "newFahrenheit", "newCelsius"}},
    };
    for (auto& c2 : cases) {
        std::set<std::string> seen;
        // Geometry has the most activities, eight. With equal chances, 400 draws miss a given one
        // with probability (7/8)^400, about 6e-24, so a missing phase means a wrong table rather
        // than bad luck. The set comparison also fails on a phase from another subject.
        for (int i = 0; i < 400; ++i) seen.insert(c->subjectDraw(c2.training));
        EXPECT_EQ(seen, c2.phases) << c2.training;
    }
}

// The mixed draw picks a subject, one as likely as another, then one of its activities, one as
// likely as another: each activity's chance follows from the subject table and the rows.
TEST(Controller, MixedDrawHasTheTablesChances) {
    using Classes::Game::startPhasesOf;
    using Classes::Game::subjectTable;
    std::map<std::string, double> chance;
    for (const auto& s : subjectTable()) {
        const auto phases = startPhasesOf(s.key);
        // The chance is assigned, not added up, so this holds as long as a phase belongs to one
        // subject. With ten subjects, a geometry activity gets 1/10/8 = 1/80.
        for (const auto& phase : phases) chance[phase] = 1.0 / subjectTable().size() / phases.size();
    }
    // The chances the tables must give.
    const std::pair<const char*, double> stated[] = {
        {"newMultiply", 1 / 10.0}, {"newSpelling", 1 / 10.0},     {"newTensesWords", 1 / 20.0},
        {"newAddDecimals", 1 / 40.0}, {"newVolume", 1 / 30.0}, {"newArea", 1 / 80.0},
    };
    for (const auto& [phase, p] : stated) EXPECT_DOUBLE_EQ(chance[phase], p) << phase;

    GameRun run;
    run.enter("multiply");
    auto* c = run.controller();
    std::map<std::string, int> n;
    const int draws = 80000;
    for (const char* training : {"playAll", "all", "", "somethingElse"}) {
        n.clear();
        for (int i = 0; i < draws; ++i) ++n[c->subjectDraw(training)];
        EXPECT_EQ(n.count("newLength"), 0u);
        // This size check has to come before the loop below, because n[phase] inserts a zero entry
        // for a phase that was not drawn and would hide its absence.
        EXPECT_EQ(n.size(), chance.size()) << training;
        for (const auto& [phase, p] : chance) {
            // Five standard deviations of the share over this many draws.
            const double spread = 5 * std::sqrt(p * (1 - p) / draws);
            // For p = 1/80 and 80000 draws the standard deviation is about 0.00039, so the share
            // may lie about 0.002 either side of 0.0125.
            EXPECT_NEAR(n[phase] / double(draws), p, spread) << training << " " << phase;
        }
    }
}

TEST(Controller, OnlyActivitiesThatAreBuiltAreEverStarted) {
    GameRun run;
    run.enter("multiply");
    auto* c = run.controller();
    std::set<std::string> built;
    // Start phases are taken from the activities the controller holds, so an activity added there
    // is accepted here without a change to this test.
    for (auto& a : c->activities()) built.insert(a->startPhase());
    std::vector<std::string> trainings = {"playAll"};
    for (const auto& s : Classes::Game::subjectTable()) trainings.emplace_back(s.key);
    for (const auto& training : trainings)
        for (int i = 0; i < 200; ++i) {
            // Each subject key is tried as well as the mixed run, since a subject with an activity
            // that is not built would otherwise show up in a mixed draw only now and then.
            std::string phase = c->drawStartPhase(training);
            EXPECT_TRUE(built.count(phase)) << training << " drew " << phase;
            EXPECT_NE(phase, "newLength");
        }
}

TEST(Controller, OneActivityControllerBeforeEveryQuestion) {
    GameRun run;
    run.enter("divide");
    int starts = 1;  // the first question started with the scene
    auto rec = run.scene()->bus.listen("onGameState", [&](const engine::Event& e) {
        if (e.phase == "newMultiply" || e.phase == "newDivide") ++starts;
    });
    for (int i = 0; i < 12; ++i) run.answerRight();
    // Twelve right answers are heard as twelve new starts, and the uncounted first one makes 13.
    // The activityController events and the question counter must agree with it.
    EXPECT_EQ(starts, 13);
    EXPECT_EQ(run.count("activityController"), 13u);
    EXPECT_EQ(run.h.app().ztSettings->getNumber("numberOfQuestionsRight"), 13);
}

TEST(Controller, AfterQuestion501TheRewardComesAndPlayGoesOnAfterTheSticker) {
    GameRun run;
    run.enter("multiply");
    std::vector<std::string> scenePhases;
    auto rec = run.scene()->bus.listen("onGameState", [&](const engine::Event& e) { scenePhases.push_back(e.phase); });
    auto& zt = *run.h.app().ztSettings;
    zt["numberOfQuestionsRight"] = 499;  // as if 499 questions of this run had started
    run.answerRight();                   // question 500 starts
    run.answerRight();                   // question 501 starts
    EXPECT_EQ(zt.getNumber("numberOfQuestionsRight"), 501);
    // Drops the starts of questions 500 and 501, so the counts below cover just what follows the
    // end of 501.
    scenePhases.clear();
    run.answerRight();  // 501 ends: the reward instead of question 502
    EXPECT_EQ(std::count(scenePhases.begin(), scenePhases.end(), "newReward"), 1);
    EXPECT_EQ(std::count(scenePhases.begin(), scenePhases.end(), "newMultiply"), 0);
    EXPECT_EQ(run.active(), nullptr) << "no question while the reward waits";
    EXPECT_GE(run.count("onPickAReward"), 1u);

    // A sticker dropped outside the board stays and can be dragged again.
    auto* sticker = run.h.find("rewardSticker");
    ASSERT_NE(sticker, nullptr);
    run.h.engine().drag(sticker->x, sticker->y, 220, 400);
    EXPECT_EQ(sticker->x, 220);
    EXPECT_TRUE(zt["rewardsArray"].empty());
    // The second drag has to begin at (220, 400), where the first one left the sticker. This drop
    // lands on the board and is stored, with its x of 500 at index 1 of the entry.
    run.h.engine().drag(220, 400, 500, 400);
    ASSERT_EQ(zt["rewardsArray"].size(), 1u);
    EXPECT_EQ(zt["rewardsArray"][0][1], 500);
    // Placing the sticker sets the counter back to 0, which is why it reads 1 once the next
    // question has started further down.
    EXPECT_EQ(zt.getNumber("numberOfQuestionsRight"), 0);
    EXPECT_EQ(std::count(scenePhases.begin(), scenePhases.end(), "particles"), 2);  // the win and the sticker

    run.h.advance(2600);
    EXPECT_EQ(std::count(scenePhases.begin(), scenePhases.end(), "rewardFinished"), 1);
    ASSERT_NE(run.balloons(), nullptr) << "the next question started";
    EXPECT_EQ(zt.getNumber("numberOfQuestionsRight"), 1);
    EXPECT_EQ(run.h.find("rewardSticker"), nullptr);
}
