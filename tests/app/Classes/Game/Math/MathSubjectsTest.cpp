/*
 * Plays whole subjects through the game with right answers and checks that each question reports
 * once, finishes once and is followed by another. tapRight finds out which kind of activity is on
 * screen and taps its answer; the test then lets time pass until the next question is active. The
 * start phases met on the way are collected and compared with the subject's expected set.
 */
#include "Classes/Game/Math/DecimalsFractions/BubbleBoard.h"
#include "Classes/Game/Math/Geometry/AnswerButtons.h"
#include "Classes/Game/Math/Geometry/CompareShapes.h"
#include "Classes/Game/Math/Measurement/Thermometers.h"
#include "Classes/Game/Math/Measurement/Volume.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <set>

using namespace Classes::Game::Math;

namespace {
// Taps the right piece of whatever math question is on screen.
void tapRight(GameRun& run) {
    // The assertions in this helper return only from the helper, so the caller goes on after a
    // failure and must check the outcome itself.
    auto* a = run.active();
    ASSERT_NE(a, nullptr);
    if (auto* b = dynamic_cast<DecimalsFractions::BubbleBoard*>(a)) {
        // A bubble board gets 2400 ms before the tap; the other kinds are tapped at once.
        run.h.advance(2400);
        ASSERT_TRUE(run.h.tapNamed("bubble" + std::to_string(b->positionOfAnswer)));
    } else if (auto* g = dynamic_cast<Geometry::AnswerButtons*>(a)) {
        ASSERT_TRUE(run.h.tapNamed("answerBtn" + std::to_string(g->positionOfAnswer)));
    } else if (auto* c = dynamic_cast<Geometry::CompareShapes*>(a)) {
        // These shapes are tapped by position, not by name, with the slot's centre computed for
        // this app.
        auto p = Geometry::CompareShapes::slotCentre(run.h.app(), c->positionOfAnswer);
        run.h.tap(p.x, p.y);
    } else if (auto* t = dynamic_cast<Measurement::Thermometers*>(a)) {
        ASSERT_TRUE(run.h.tapNamed("thermometer" + std::to_string(t->positionOfAnswer)));
    } else if (auto* v = dynamic_cast<Measurement::Volume*>(a)) {
        auto p = Measurement::Volume::beakerCentre(run.h.app(), v->positionOfAnswer);
        run.h.tap(p.x, p.y);
    } else {
        FAIL() << "not a math activity: " << a->startPhase();
    }
}
}  // namespace

TEST(MathSubjects, EachSubjectPlaysAllItsActivitiesOneRightAnswerAtATime) {
    struct Case {
        std::string subject;
        std::set<std::string> phases;
    };
    for (auto& c : std::vector<Case>{
             {"decimalsFractions",
              {"newDecimalLeastGreatest", "newAddDecimals", "newFractionsToDecimals", "newDecimalsToFractions"}},
             {"geometry",
              {"newPerimeterSquares", "newPerimeterIrregularShapes", "newPerimeterRectangles",
               "newAreaInSquareCentimetres", "newAreaInSquareCentimetresTwo", "newIdentifyAngles", "newPerimeters",
               "newArea"}},
             {"measurement", {"newVolume", "newFahrenheit", "newCelsius"}}}) {
        SCOPED_TRACE(c.subject);
        GameRun run;
        run.enter(c.subject);
        std::set<std::string> seen;
        size_t finished = 0;
        auto rec = run.scene()->bus.listen("onGameState", [&](const engine::Event& e) {
            if (e.phase == "questionFinished") ++finished;
        });
        for (int q = 0; q < 60; ++q) {
            auto* a = run.active();
            ASSERT_NE(a, nullptr) << "question " << q;
            seen.insert(a->startPhase());
            run.h.clearEvents();
            tapRight(run);
            // Events were cleared just before the tap, so this list holds the reports of this
            // question alone.
            EXPECT_EQ(run.h.phases("onQVState"), std::vector<std::string>{"onCorrectAnswer"});
            run.h.advance(2600);
            // An exact count catches a question that never ends as well as one that ends twice.
            ASSERT_EQ(finished, size_t(q + 1));
        }
        // Equality fails on an activity that never came up and also on an unexpected one, such as
        // newLength in measurement.
        EXPECT_EQ(seen, c.phases);
    }
}
