/*
 * Checks the decimal bubble questions in two ways. The first two tests ask hundreds of questions
 * on a bench and compare the numbers, the label texts and the voice event with one another. The
 * later ones start a question in a MathRun, move its clock by hand and tap bubbles, so that
 * timing, event order and teardown can be asserted. Values are held as whole hundredths and become
 * text through writeHundredths. Bubbles take no tap before they pop in, so tests that tap a
 * standing board first advance 2400 ms.
 */
#include "Classes/Game/Math/DecimalsFractions/AddDecimals.h"
#include "Classes/Game/Math/DecimalsFractions/DecimalLeastGreatest.h"
#include "app/Classes/Game/Math/MathRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace Classes::Game::Math;
using namespace Classes::Game::Math::DecimalsFractions;

namespace {
template <class T>
using Bench = ActivityBench<T, 7>;
}  // namespace

// Asks 400 questions so that the bounds hold over many draws, and gathers the sums to see that the
// upper end is reached too.
TEST(DecimalBubbles, AddDecimalsDrawsTwoAddendsAndFourDifferentLabels) {
    Bench<AddDecimals> b;
    std::set<int> sums;
    for (int q = 0; q < 400; ++q) {
        b.ask();
        auto& a = b.a;
        ASSERT_GE(a.firstNum, 1);
        ASSERT_LE(a.firstNum, 99);
        ASSERT_GE(a.secondNum, 1);
        ASSERT_LE(a.secondNum, 99);
        ASSERT_EQ(a.answer, a.firstNum + a.secondNum);
        sums.insert(a.answer);
        // Slots count from 1 and choices from 0, so a right answer in slot 3 is choices[2].
        EXPECT_EQ(a.choices[a.positionOfAnswer - 1], a.answer);
        EXPECT_EQ(std::count(a.choices.begin(), a.choices.end(), a.answer), 1);
        std::set<std::string> labels;
        for (int s = 1; s <= 4; ++s) {
            // The answer's slot is left out of the range check: wrong values stay within 1 to 99,
            // but a sum may reach 99 + 99 = 198.
            if (s != a.positionOfAnswer) {
                EXPECT_GE(a.choices[s - 1], 1);
                EXPECT_LE(a.choices[s - 1], 99);
            }
            EXPECT_EQ(label(*a.group, s), writeHundredths(a.choices[s - 1]));
            labels.insert(label(*a.group, s));
        }
        // The set holds written labels, so two different numbers that were printed alike would
        // fail here as well.
        EXPECT_EQ(labels.size(), 4u) << "four different values on the four bubbles";
        EXPECT_EQ(texts(*a.group, "questionText"),
                  (std::vector<std::string>{"What is", writeHundredths(a.firstNum), "+", writeHundredths(a.secondNum),
                                            "equal to?"}));
        auto voice = b.h.phases();
        EXPECT_EQ(voice, (std::vector<std::string>{"onAddDecimals"}));
        auto& f = b.h.appEvents().back().fields;
        // The event carries the decimal itself, not hundredths: an addend of 37 must arrive as
        // 0.37.
        EXPECT_DOUBLE_EQ(f["numberOne"].get<double>(), a.firstNum / 100.0);
        EXPECT_DOUBLE_EQ(f["numberTwo"].get<double>(), a.secondNum / 100.0);
    }
    // rbegin is the largest sum seen. One sum above 100 is enough to show that the addends are not
    // held down to keep the total below 1.
    EXPECT_GT(*sums.rbegin(), 100) << "sums may pass 1";
}

TEST(DecimalBubbles, LeastGreatestAsksForTheOnlyExtremeOfFourDifferentValues) {
    Bench<DecimalLeastGreatest> b;
    std::set<int> types;
    for (int q = 0; q < 400; ++q) {
        b.ask();
        auto& a = b.a;
        types.insert(a.type);
        std::set<int> distinct(a.choices.begin(), a.choices.end());
        // An assertion that stops the test, because with a tie the least or greatest value would
        // not point to a single slot.
        ASSERT_EQ(distinct.size(), 4u);
        EXPECT_GE(*distinct.begin(), 1);
        EXPECT_LE(*distinct.rbegin(), 99);
        int right = a.choices[a.positionOfAnswer - 1];
        // Type 1 asks for the greatest and type 2 for the least. With 12, 80, 45 and 7 on the
        // bubbles, the answer's slot must hold 80 for type 1 and 7 for type 2.
        EXPECT_EQ(right, a.type == 1 ? *distinct.rbegin() : *distinct.begin());
        const std::string word = a.type == 1 ? "greatest" : "least";
        EXPECT_EQ(texts(*a.group, "questionText"), (std::vector<std::string>{"Which decimal", "is the " + word + "?"}));
        // Must come before front(), which has no defined result on an empty list.
        ASSERT_FALSE(b.h.appEvents().empty());
        auto& voice = b.h.appEvents().front();
        EXPECT_EQ(voice.phase, "onDecimalFraction");
        EXPECT_EQ(voice.fields["math"], "decimalLeastGreate");
        EXPECT_EQ(voice.fields["type"], word);
        for (int s = 1; s <= 4; ++s) EXPECT_EQ(label(*a.group, s), writeHundredths(a.choices[s - 1]));
    }
    // Both kinds of question have to turn up within the 400, and no third one.
    EXPECT_EQ(types, (std::set<int>{1, 2}));
}

// Bubble s starts to grow s * 500 ms after the question starts. Before that it already exists at
// its final place, with scale and alpha at zero.
TEST(DecimalBubbles, BubblesPopInOneEveryHalfSecondAtTheirPlaces) {
    MathRun m("decimalsFractions");
    auto* a = m.start<AddDecimals>("newAddDecimals");
    ASSERT_NE(a, nullptr);
    const engine::Point at[4] = {{240, 0.3 * 768}, {780, 0.3 * 768}, {240, 0.65 * 768}, {780, 0.65 * 768}};
    for (int s = 1; s <= 4; ++s) {
        auto* bubble = m.run.h.find("bubble" + std::to_string(s));
        ASSERT_NE(bubble, nullptr);
        EXPECT_DOUBLE_EQ(bubble->x, at[s - 1].x);
        EXPECT_DOUBLE_EQ(bubble->y, at[s - 1].y);
        EXPECT_EQ(bubble->width(), 250);
        EXPECT_EQ(bubble->xScale, 0);
        EXPECT_EQ(bubble->alpha, 0);
    }
    EXPECT_EQ(m.sceneEvent("text")->fields["text"], "Decimals and Fractions");
    // A tap where a bubble has not popped in yet gives nothing.
    m.run.h.tap(240, 0.3 * 768);
    EXPECT_TRUE(m.reports().empty());
    // At 850 ms the first bubble has had 350 ms and is full, while the second is not due until
    // 1000 ms.
    m.advance(850);
    EXPECT_DOUBLE_EQ(m.run.h.find("bubble1")->xScale, 1);
    EXPECT_DOUBLE_EQ(m.run.h.find("bubbleText1")->alpha, 1);
    EXPECT_EQ(m.run.h.find("bubble2")->xScale, 0);
    m.advance(1500);  // 2.35 s: all four stand
    for (int s = 1; s <= 4; ++s) EXPECT_DOUBLE_EQ(m.run.h.find("bubble" + std::to_string(s))->xScale, 1);
}

// Follows one question from a wrong tap to the end. Every wait is measured from the tap before it,
// so changing one advance shifts all the later checks.
TEST(DecimalBubbles, WrongThenRightTapsSendTheirEventsReportsAndFinishOnce) {
    MathRun m("decimalsFractions");
    auto* a = m.start<AddDecimals>("newAddDecimals");
    m.advance(2400);
    // Drops what the question sent while it was being asked, so the lists compared below hold just
    // the results of the taps.
    m.run.h.clearEvents();
    // Takes the next slot round the board: right 2 gives 3 and right 4 gives 1, so the two can't
    // be equal.
    int right = a->positionOfAnswer, wrong = right % 4 + 1;
    auto* fallen = m.run.h.find("bubble" + std::to_string(wrong));
    auto* fallenLabel = m.run.h.find("bubbleText" + std::to_string(wrong));
    // Copied before the tap because the bubble moves afterwards, and the second tap has to land
    // where it stood.
    double wx = fallen->x, wy = fallen->y;
    ASSERT_TRUE(m.tapNamed("bubble" + std::to_string(wrong)));
    m.run.h.tap(wx, wy);  // the falling bubble is not judged twice
    m.advance(450);
    // The fall is over after 450 ms. It ends at 1.2 * 768 = 921.6, below the 768 high screen, with
    // the label beside the bubble and x unchanged.
    EXPECT_NEAR(fallen->y, 1.2 * 768, 1e-6);
    EXPECT_NEAR(fallen->alpha, 0.3, 1e-6);
    EXPECT_NEAR(fallenLabel->y, 1.2 * 768, 1e-6);
    EXPECT_DOUBLE_EQ(fallen->x, wx);

    // Collected while the question still stands, for the teardown check after the finish.
    auto pieces = piecesOf(*a->group);
    ASSERT_TRUE(m.tapNamed("bubble" + std::to_string(right)));
    // Taps on the other bubbles after the right answer are not judged.
    for (int s = 1; s <= 4; ++s)
        if (s != right) m.tapNamed("bubble" + std::to_string(s));
    // The repeated tap and the taps after the answer add nothing. A wrong verdict is preceded by
    // miniWrong, a right one is followed by onParticleWin.
    EXPECT_EQ(m.appPhases(), (std::vector<std::string>{"miniWrong", "onWrongAnswer", "onCorrectAnswer", "onParticleWin"}));
    EXPECT_EQ(m.reports(), (std::vector<std::string>{"onWrongAnswer", "onCorrectAnswer"}));
    m.expectReports("QVG3-A05-DecimalFraction", "Computation");
    // The scene's particles event does not go out with the tap; it arrives during the next 520 ms,
    // once the bubble has burst.
    EXPECT_EQ(m.sceneCount("particles"), 0u);
    m.advance(520);
    ASSERT_EQ(m.sceneCount("particles"), 1u);
    const engine::Point centres[4] = {{240, 230.4}, {780, 230.4}, {240, 499.2}, {780, 499.2}};
    EXPECT_DOUBLE_EQ(m.sceneEvent("particles")->fields["x"].get<double>(), centres[right - 1].x);
    EXPECT_NEAR(m.sceneEvent("particles")->fields["y"].get<double>(), centres[right - 1].y, 1e-9);
    // The burst bubble ends invisible at 1.3 times its size, while its label stays readable at
    // full size.
    EXPECT_EQ(m.run.h.find("bubble" + std::to_string(right))->alpha, 0);
    EXPECT_NEAR(m.run.h.find("bubble" + std::to_string(right))->xScale, 1.3, 1e-9);
    EXPECT_DOUBLE_EQ(m.run.h.find("bubbleText" + std::to_string(right))->alpha, 1);
    EXPECT_DOUBLE_EQ(m.run.h.find("bubbleText" + std::to_string(right))->xScale, 1);
    // The two untouched bubbles have faded out. The wrong one is skipped because it ended its fall
    // at alpha 0.3.
    for (int s = 1; s <= 4; ++s)
        if (s != right && s != wrong) {
            EXPECT_NEAR(m.run.h.find("bubble" + std::to_string(s))->alpha, 0, 1e-9);
        }
    m.advance(940);  // 1460 ms after the tap
    EXPECT_EQ(m.sceneCount("questionFinished"), 0u);
    // 520 + 940 + 60 makes 1520 ms, so the finish must fall between 1460 and 1520 ms after the
    // right tap.
    m.advance(60);
    EXPECT_EQ(m.sceneCount("questionFinished"), 1u);
    expectTornDown(m, a, pieces);
    // A timer that outlived the teardown would raise the count during these three seconds.
    m.advance(3000);
    EXPECT_EQ(m.sceneCount("questionFinished"), 1u);
}

TEST(DecimalBubbles, ThreeWrongTapsLeaveOnlyTheRightBubble) {
    MathRun m("decimalsFractions");
    auto* a = m.start<DecimalLeastGreatest>("newDecimalLeastGreatest");
    m.advance(2400);
    // The three taps come with no time between them, so one bubble's fall must not keep the next
    // from being judged.
    for (int s = 1; s <= 4; ++s)
        if (s != a->positionOfAnswer) m.tapNamed("bubble" + std::to_string(s));
    EXPECT_EQ(m.reports(), (std::vector<std::string>{"onWrongAnswer", "onWrongAnswer", "onWrongAnswer"}));
    EXPECT_EQ(a->state(), Classes::Game::GameActivity::State::Asking);
    m.advance(500);
    ASSERT_TRUE(m.tapNamed("bubble" + std::to_string(a->positionOfAnswer)));
    EXPECT_EQ(m.reports().back(), "onCorrectAnswer");
}

TEST(DecimalBubbles, ARightAnswerStopsThePopIn) {
    MathRun m("decimalsFractions");
    AddDecimals* a = nullptr;
    // With the answer in slot 4 no later bubble would be left to check, so questions are restarted
    // until it lies in slots 1 to 3.
    for (int tries = 0; tries < 40; ++tries) {
        a = m.start<AddDecimals>("newAddDecimals");
        if (a->positionOfAnswer < 4) break;
    }
    ASSERT_LT(a->positionOfAnswer, 4);
    int right = a->positionOfAnswer;
    // For right = 2 this is 1100 ms: bubble 2 began at 1000 and bubble 3 is due at 1500.
    m.advance(500 * right + 100);  // the right bubble is growing; later ones are still hidden
    ASSERT_TRUE(m.tapNamed("bubble" + std::to_string(right)));
    EXPECT_EQ(m.reports(), (std::vector<std::string>{"onCorrectAnswer"}));
    // Long enough for the later bubbles to have started, yet short of the finish, so they can
    // still be looked up. With right = 1 the clock now reads 2000 ms.
    m.advance(1400);
    for (int s = right + 1; s <= 4; ++s) {
        EXPECT_EQ(m.run.h.find("bubble" + std::to_string(s))->xScale, 0) << s;
        EXPECT_EQ(m.run.h.find("bubbleText" + std::to_string(s))->alpha, 0) << s;
    }
}

TEST(DecimalBubbles, HomeDuringThePopInOrTheFinishEndsEverything) {
    for (bool afterRight : {false, true}) {
        MathRun m("decimalsFractions");
        auto* a = m.start<AddDecimals>("newAddDecimals");
        // 700 ms lies within the pop-in, with three bubbles still waiting. After 2400 ms all
        // stand, and the tap below leaves the finish pending.
        m.advance(afterRight ? 2400 : 700);
        if (afterRight) {
            ASSERT_TRUE(m.tapNamed("bubble" + std::to_string(a->positionOfAnswer)));
        }
        auto pieces = piecesOf(*a->group);
        m.bus().dispatch("onGameState", "homeBtn");
        // Twice the time a finish needs, so a timer that home failed to cancel would show in the
        // counts.
        m.advance(3000);
        EXPECT_EQ(m.sceneCount("questionFinished"), 0u);
        EXPECT_EQ(m.sceneCount("particles"), 0u);
        expectTornDown(m, a, pieces);
    }
}

TEST(DecimalBubbles, QuestionLiesUnderThePieAndTheBubbles) {
    // The question is drawn first, then the question pie (fraction to decimal only), then the
    // board: a bubble reaching over a line of the question covers it.
    struct Case {
        const char* phase;
        bool questionPie;
    };
    for (auto c : {Case{"newAddDecimals", false}, Case{"newDecimalLeastGreatest", false},
                   Case{"newDecimalsToFractions", false}, Case{"newFractionsToDecimals", true}}) {
        SCOPED_TRACE(c.phase);
        MathRun m("decimalsFractions");
        auto* a = m.start<BubbleBoard>(c.phase);
        ASSERT_NE(a, nullptr);
        m.advance(2400);
        // A reference to the live list, so index still gives the current order after the verdict
        // below.
        auto& kids = a->group->children();
        // The place in the child list is the drawing order: a higher index is drawn later and
        // covers a lower one.
        auto index = [&](const engine::DisplayObject* o) {
            for (size_t i = 0; i < kids.size(); ++i)
                if (kids[i].get() == o) return i;
            ADD_FAILURE() << "not in the activity's group";
            return kids.size();
        };
        auto lines = a->group->findAll("questionText");
        ASSERT_FALSE(lines.empty());
        // Compares the topmost question line with the lowest bubble or bubble label, which settles
        // the order for all of them at once.
        size_t lastLine = 0;
        for (auto* l : lines) lastLine = std::max(lastLine, index(l));
        size_t firstBubble = kids.size();
        for (int s = 1; s <= 4; ++s) {
            firstBubble = std::min(firstBubble, index(a->group->find("bubble" + std::to_string(s))));
            firstBubble = std::min(firstBubble, index(a->group->find("bubbleText" + std::to_string(s))));
        }
        EXPECT_LT(lastLine, firstBubble);
        size_t pieces = 0;
        for (auto& k : kids) {
            // Looks at direct children only. The small pies of newDecimalsToFractions sit inside
            // their own bubblePie groups, so they are not counted as a question pie.
            if (k->name != "pieBase" && k->name != "pieWedge") continue;
            ++pieces;
            EXPECT_GT(index(k.get()), lastLine);
            EXPECT_LT(index(k.get()), firstBubble);
        }
        EXPECT_EQ(pieces > 0, c.questionPie);
        // And it stays so through a verdict.
        ASSERT_TRUE(m.tapNamed("bubble" + std::to_string(a->positionOfAnswer % 4 + 1)));
        m.advance(500);
        // Worked out afresh, since a fall that reordered the children would make the earlier
        // indices stale.
        lastLine = 0;
        for (auto* l : a->group->findAll("questionText")) lastLine = std::max(lastLine, index(l));
        EXPECT_LT(lastLine, index(a->group->find("bubble1")));
    }
}
