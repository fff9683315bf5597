/*
 * Covers the multiplication and division balloon questions from tap to stored score, and the
 * wording of their questions. The first three tests play through GameRun, tapping balloons and
 * reading the events that follow. One of them also follows the reports into the results table of
 * the database. The last two build a question object directly, set its numbers by hand and compare
 * the text lines it creates.
 */
#include "Classes/Game/Math/Divide.h"
#include "Classes/Game/Math/Multiply.h"
#include "Classes/Utils/DayStamp.h"
#include "engine/store/Sqlite.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// The cast is unchecked, so it relies on each object named "questionText" being an engine::Text.
// Lines come out in the order findAll returns them.
std::vector<std::string> questionLines(engine::Group& g) {
    std::vector<std::string> out;
    for (auto* o : g.findAll("questionText")) out.push_back(static_cast<engine::Text*>(o)->text);
    return out;
}
}  // namespace

TEST(Balloons, WhereBalloonsOverlapOneTapJudgesOnlyTheTopOne) {
    GameRun run;
    run.enter("multiply");
    run.h.advance(850);
    run.tapBalloon(true);
    run.h.advance(1500 + 17);  // the next question has just started: all seven balloons at one point
    // Drops the report of the first right answer, so that the count below belongs to the next tap
    // alone.
    run.h.clearEvents();
    // The shared point is (512, 921.6), so this tap at y = 919.6 lies within all seven balloons.
    // Judging each one hit would give seven reports instead of one.
    run.h.tap(512, 1.2 * 768 - 2);
    EXPECT_EQ(run.h.phases("onQVState").size(), 1u);
}

TEST(Balloons, WrongTapsThenTheRightOneReportEachOnceAndFinishOnce) {
    GameRun run;
    run.enter("multiply");
    std::vector<std::string> scene;
    // The scene bus is recorded apart from the app events, because "particles" and
    // "questionFinished" are checked there.
    auto rec = run.scene()->bus.listen("onGameState", [&](const engine::Event& e) { scene.push_back(e.phase); });
    run.h.clearEvents();
    auto* q = run.balloons();
    ASSERT_NE(q, nullptr);
    // Two wrong taps, a repeat on a fallen balloon, then the right one.
    int right = q->positionOfAnswer;
    // Slots count from 1, as in the balloon names. The limit on y admits only balloons well above
    // the bottom of the 768-unit stage, where a tap can reach them.
    std::vector<int> wrong;
    for (int s = 1; s <= 7 && wrong.size() < 2; ++s)
        if (s != right && run.h.find("balloon" + std::to_string(s))->y < 700) wrong.push_back(s);
    ASSERT_EQ(wrong.size(), 2u);
    auto* fallen = run.h.find("balloon" + std::to_string(wrong[0]));
    // The place is saved before the tap, since the balloon starts to move once it is judged wrong.
    double wx = fallen->x, wy = fallen->y;
    run.h.tapNamed("balloon" + std::to_string(wrong[0]));
    run.h.tap(wx, wy);  // the same place again: the balloon is falling away and is not judged twice
    run.h.advance(500);
    run.h.tapNamed("balloon" + std::to_string(wrong[1]));
    run.h.advance(500);
    run.h.tapNamed("balloon" + std::to_string(right));
    // Taps during the finish give nothing.
    for (int s = 1; s <= 7; ++s)
        if (auto* b = run.h.find("balloon" + std::to_string(s))) run.h.tap(b->x, b->y);
    // Each judged tap gives a pair of events, so three judged taps give six. The repeat on the
    // fallen balloon and the taps during the finish must add nothing.
    EXPECT_EQ(run.h.phases(), (std::vector<std::string>{"miniWrong", "onWrongAnswer", "miniWrong", "onWrongAnswer",
                                                        "onParticleWin", "onCorrectAnswer"}));
    auto reports = run.h.phases("onQVState");
    EXPECT_EQ(reports, (std::vector<std::string>{"onWrongAnswer", "onWrongAnswer", "onCorrectAnswer"}));
    for (auto& e : run.h.appEvents())
        if (e.name == "onQVState") {
            EXPECT_EQ(e.fields["exerciseId"], "QVG3-A01-Multiply");
            EXPECT_EQ(e.fields["exerciseGroup"], "Mutliplication");
            EXPECT_EQ(e.fields["exerciseGrade"], "3");
            // With the three values above, the size shows that the event carries no further
            // fields.
            EXPECT_EQ(e.fields.size(), 3u);
        }
    EXPECT_EQ(std::count(scene.begin(), scene.end(), "particles"), 1);
    EXPECT_EQ(std::count(scene.begin(), scene.end(), "questionFinished"), 0);
    // The two waits bracket the end of the question: nothing at 1400 ms after the right tap,
    // exactly one "questionFinished" by 1600 ms.
    run.h.advance(1400);
    EXPECT_EQ(std::count(scene.begin(), scene.end(), "questionFinished"), 0);
    run.h.advance(200);
    EXPECT_EQ(std::count(scene.begin(), scene.end(), "questionFinished"), 1);

    // The store counted every report in today's row.
    auto db = std::get<engine::SqliteDb>(engine::SqliteDb::open(run.h.documents() / "data.db"));
    auto rows = std::get<0>(db.query("SELECT exerciseID, exerciseGroup, scoreCorrect, scoreWrong, day FROM results"));
    // Three reports share one row, their results summed in its columns: one correct and two wrong.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::get<std::string>(rows[0][0]), "QVG3-A01-Multiply");
    EXPECT_EQ(std::get<int64_t>(rows[0][2]), 1);
    EXPECT_EQ(std::get<int64_t>(rows[0][3]), 2);
    EXPECT_EQ(std::get<int64_t>(rows[0][4]), run.h.app().today());
}

TEST(Balloons, ChoicesAreSevenDifferentNumbersWithOneRightValue) {
  for (const char* subject : {"multiply", "divide"}) {
    GameRun run;
    run.enter(subject);
    // Questions are drawn at random, so many rounds are played to meet different numbers and
    // forms. The question is fetched anew in each round, because answering right at the end of the
    // loop leads on to the next one.
    for (int i = 0; i < 40; ++i) {
        auto* q = run.balloons();
        ASSERT_NE(q, nullptr);
        std::set<int> distinct(q->choices.begin(), q->choices.end());
        EXPECT_EQ(distinct.size(), 7u);
        for (int v : q->choices) {
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 10000);
        }
        EXPECT_EQ(std::count(q->choices.begin(), q->choices.end(), q->rightValue()), 1);
        // positionOfAnswer counts from 1, so position 7 is choices[6].
        EXPECT_EQ(q->choices[q->positionOfAnswer - 1], q->rightValue());
        if (auto* d = dynamic_cast<Classes::Game::Math::Divide*>(q)) {
            EXPECT_EQ(d->firstNum % d->secondNum, 0);
            EXPECT_GE(d->answer, 2);
            // Indexed by the form, 1 to 4; the leading 0 only fills the unused place. With 84, 7
            // and 12 the forms ask for 12, 84, 7 and 7.
            int expected[] = {0, d->answer, d->firstNum, d->secondNum, d->secondNum};
            EXPECT_EQ(d->rightValue(), expected[d->randomQuestion]);
        } else {
            EXPECT_EQ(q->randomQuestion, 4);
            EXPECT_LE(q->firstNum * q->secondNum, 10000);
            EXPECT_EQ(q->rightValue(), q->firstNum * q->secondNum);
        }
        run.answerRight();
    }
  }
}

TEST(Balloons, MultiplyWordsFollowTheNumbers) {
    HeadlessApp h;
    engine::Group layer;
    Classes::Game::Math::Multiply m(h.app());
    engine::Bus bus;
    m.init({.scene = &bus, .disp = &layer});
    struct Case {
        int first, second, object;
        std::vector<std::string> lines;
    };
    // The first number decides between "shelf" and "shelves", the second between singular and
    // plural of the object, where 1 is a book and 2 a cup. The ones in the cases test each noun on
    // its own, while the verb stays "are".
    for (auto& c : std::vector<Case>{
             {4, 25, 1, {"There are 4 shelves. On each shelf,", "there are 25 books. How many books", "are there altogether?"}},
             {1, 3, 2, {"There are 1 shelf. On each shelf,", "there are 3 cups. How many cups", "are there altogether?"}},
             {7, 1, 2, {"There are 7 shelves. On each shelf,", "there are 1 cup. How many cup", "are there altogether?"}},
             {9, 1, 1, {"There are 9 shelves. On each shelf,", "there are 1 book. How many book", "are there altogether?"}},
         }) {
        // Emptied before each case, so that the lines read back belong to this case only.
        m.group->removeAll();
        m.firstNum = c.first;
        m.secondNum = c.second;
        m.objectRandom = c.object;
        m.createQuestions();
        EXPECT_EQ(questionLines(*m.group), c.lines);
    }
}

TEST(Balloons, DivideFormsWriteTheirEquations) {
    HeadlessApp h;
    engine::Group layer;
    Classes::Game::Math::Divide d(h.app());
    engine::Bus bus;
    d.init({.scene = &bus, .disp = &layer});
    // One set of numbers with 84 = 7 * 12 serves all four forms; only randomQuestion changes
    // between cases.
    d.firstNum = 84;
    d.secondNum = 7;
    d.answer = 12;
    struct Case {
        int form;
        std::vector<std::string> lines;
        int right;
    };
    // Form 4 names the 84 marbles and 12 friends, so its right value is the 7 each receives, the
    // same as in form 3.
    for (auto& c : std::vector<Case>{
             {1, {"84 \u00F7 7 = ?"}, 12},
             {2, {"? \u00F7 7 = 12"}, 84},
             {3, {"84 \u00F7 ? = 12"}, 7},
             {4, {"Lee bought 84 marbles.", "He shared them equally among his 12",
                  "friends. How many marbles did each friend receive?"}, 7},
         }) {
        d.group->removeAll();
        d.randomQuestion = c.form;
        d.createQuestions();
        EXPECT_EQ(questionLines(*d.group), c.lines) << c.form;
        EXPECT_EQ(d.rightValue(), c.right) << c.form;
    }
}
