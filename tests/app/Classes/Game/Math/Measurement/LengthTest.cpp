/*
 * Tests the activity in which bars of an asked length are dragged to the trash under a movable
 * ruler. The first test asks 300 questions on a bare activity and checks the drawn values and the
 * layout. The others run it inside the game through LengthRun, whose constructor starts the
 * question and whose dropBar does the dragging. They cover right and wrong drops, where a drop
 * counts, the ruler's limits, and the end of a question both by finishing and by leaving.
 */
#include "Classes/Game/Math/Measurement/Length.h"
#include "app/Classes/Game/Math/MathRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace Classes::Game::Math::Measurement;

TEST(Length, OneToFourBarsOfTheAskedLengthAndDifferentOthers) {
    HeadlessApp h{HeadlessOptions{.seed = 21}};
    engine::Group layer;
    engine::Bus bus;
    Length a(h.app());
    a.init({.scene = &bus, .disp = &layer});
    std::set<int> repeats, values;
    for (int q = 0; q < 300; ++q) {
        a.leaveScene();
        h.clearEvents();
        bus.dispatch("onGameState", "newLength");
        repeats.insert(a.numberOfRepeats);
        values.insert(a.chosenValue);
        // With at most four repeats among five bars, at least one bar is always a distractor.
        EXPECT_EQ(std::count(a.choices.begin(), a.choices.end(), a.chosenValue), a.numberOfRepeats);
        std::set<int> others;
        for (int v : a.choices) {
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 12);
            if (v != a.chosenValue) {
                EXPECT_TRUE(others.insert(v).second) << "distractors differ";
            }
        }
        // Positions count from 1 and choices from 0, hence the minus one.
        for (int i = 0; i < a.numberOfRepeats; ++i) EXPECT_EQ(a.choices[a.positions[i] - 1], a.chosenValue);
        ASSERT_EQ(a.bars.size(), 5u);
        const double rows[5] = {0.35, 0.45, 0.55, 0.65, 0.75};
        for (int b = 0; b < 5; ++b) {
            auto& bar = *a.bars[b].shape;
            EXPECT_EQ(a.bars[b].value, a.choices[b]);
            // The width is 65 per inch, so a 12 in. bar is 780 wide. From its left edge at 43.52
            // it ends at 823.52, short of the trash's centre at 921.6.
            EXPECT_DOUBLE_EQ(bar.w, 65.0 * a.choices[b]);
            EXPECT_DOUBLE_EQ(bar.h, 0.08 * 768);
            EXPECT_EQ(bar.anchorX, 0);
            EXPECT_DOUBLE_EQ(bar.x, 0.0425 * 1024);
            EXPECT_DOUBLE_EQ(bar.y, rows[b] * 768);
        }
        auto* q1 = static_cast<engine::Text*>(a.group->find("questionText"));
        EXPECT_EQ(q1->text, "Drag " + std::to_string(a.chosenValue) + " in. objects to the trash.");
        EXPECT_EQ(h.phases(), std::vector<std::string>{"onLength"});
        EXPECT_DOUBLE_EQ(a.trash->x, 0.9 * 1024);
        EXPECT_DOUBLE_EQ(a.ruler->xScale, 0.8);
        EXPECT_DOUBLE_EQ(a.ruler->alpha, 0.5);
        // The ruler lies over the bars.
        EXPECT_EQ(a.group->children().back(), a.ruler);
    }
    // The seed is fixed, so these 300 questions are the same on each run and the check for full
    // coverage cannot fail by chance.
    EXPECT_EQ(repeats, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(values.size(), 12u);
}

namespace {
struct LengthRun : MathRun {
    Length* a;
    LengthRun() : MathRun("measurement") { a = start<Length>("newLength"); }
    // A bar by the middle of its visible part right of the ruler, dragged to (x, y).
    void dropBar(int bar, double x, double y) {
        auto& s = *a->bars[bar - 1].shape;
        // The second bar lies at y 345.6, under the ruler, and is grabbed near its top edge at
        // 317.88. The third, at 422.4, would still be covered there (394.68), so it is grabbed
        // near its bottom edge at 450.12.
        double gx = std::max(s.x + s.w - 10, s.x + 5), gy = s.y;
        // Grab it where the ruler does not cover it: the ruler spans y 336 to 432 at the start.
        if (gy > 336 && gy < 432) gy = s.y - 0.04 * 768 + 3 < 336 ? s.y - 0.04 * 768 + 3 : s.y + 0.04 * 768 - 3;
        run.h.engine().drag(gx, gy, x, y);
    }
    engine::Point trash() const { return {a->trash->x, a->trash->y}; }
};
}  // namespace

TEST(Length, EveryBarOfTheLengthMustGoToTheTrashAndOthersComeBack) {
    LengthRun m;
    auto* a = m.a;
    // The game does not start it on its own; a question appears when its phase comes.
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(m.sceneEvent("text")->fields["text"], "Choose the correct answer");
    std::vector<int> right, wrong;
    // Sorts the bars by number from 1, as dropBar expects, into those to throw away and those that
    // must come back.
    for (int b = 1; b <= 5; ++b) (a->bars[b - 1].value == a->chosenValue ? right : wrong).push_back(b);
    auto t = m.trash();
    if (!wrong.empty()) {
        auto& bar = a->bars[wrong[0] - 1];
        m.dropBar(wrong[0], t.x, t.y);
        EXPECT_DOUBLE_EQ(bar.shape->x, bar.storeX);
        EXPECT_DOUBLE_EQ(bar.shape->y, bar.storeY);
        EXPECT_EQ(m.reports(), std::vector<std::string>{"onWrongAnswer"});
        // A drop elsewhere reports nothing and the bar comes back.
        m.dropBar(wrong[0], 600, 700);
        EXPECT_DOUBLE_EQ(bar.shape->x, bar.storeX);
        EXPECT_EQ(m.reports().size(), 1u);
    }
    for (size_t i = 0; i < right.size(); ++i) {
        m.dropBar(right[i], t.x, t.y);
        EXPECT_EQ(m.sceneCount("particles"), i + 1);
        EXPECT_EQ(a->count, int(i) + 1);
        // Every right drop raises the count and sends particles, but the answer is reported just
        // once, with the last one. With three right bars the reports after each drop number 0, 0
        // and 1.
        bool last = i + 1 == right.size();
        auto reports = m.reports();
        EXPECT_EQ(std::count(reports.begin(), reports.end(), "onCorrectAnswer"), last ? 1 : 0);
    }
    // The reference stays usable here because 520 ms is well before the question is torn down and
    // its pieces are freed.
    auto& gone = *a->bars[right[0] - 1].shape;
    m.advance(520);
    EXPECT_NEAR(gone.x, t.x, 1e-6);
    EXPECT_NEAR(gone.xScale, 0.1, 1e-9);
    EXPECT_EQ(gone.alpha, 0);
    // In the finish, a wrong drop on the trash is still reported.
    if (!wrong.empty()) {
        m.dropBar(wrong.back(), t.x, t.y);
        EXPECT_EQ(m.reports().back(), "onWrongAnswer");
    }
    m.expectReports("QVG3-A10-Length", "Measurement");
    // The weak handles must be taken before the finish, since afterwards the group is empty and
    // there would be nothing to check.
    auto pieces = piecesOf(*a->group);
    // Together with the 520 ms above this makes 2520 ms, just past the 2500 ms at which the
    // question ends.
    m.advance(2000);
    EXPECT_EQ(m.sceneCount("questionFinished"), 1u);
    expectTornDown(m, a, pieces);
}

TEST(Length, ADropCountsByTheFingerNotByTheBar) {
    LengthRun m;
    auto* a = m.a;
    int b = 1;
    while (a->bars[b - 1].value != a->chosenValue) ++b;
    auto t = m.trash();
    auto& s = *a->bars[b - 1].shape;
    // The finger lets go just left of the bin: the bar's body reaches into it, the finger does not.
    double leftOfBin = t.x - 0.5 * a->trash->width() * a->trash->xScale - 5;
    // dropBar holds the bar 10 from its right end, so with the finger 5 outside the bin the bar
    // reaches 5 into it.
    m.dropBar(b, leftOfBin, t.y);
    EXPECT_EQ(a->count, 0);
    EXPECT_DOUBLE_EQ(s.x, a->bars[b - 1].storeX);
    EXPECT_TRUE(m.reports().empty());
    // The bar went back to its place after the miss, so the same bar can be grabbed again, this
    // time let go 5 inside the edge.
    m.dropBar(b, t.x - 0.5 * a->trash->width() * a->trash->xScale + 5, t.y);
    EXPECT_EQ(a->count, 1);
}

TEST(Length, TheRulerSlidesOnlyUpAndDownWithinItsBand) {
    LengthRun m;
    auto& r = *m.a->ruler;
    const double x0 = r.x;
    // The finger grabs the ruler 300 left of its x and moves 400 sideways; only the height may
    // follow.
    m.run.h.engine().drag(x0 - 300, r.y, x0 + 100, 250);
    EXPECT_DOUBLE_EQ(r.x, x0);
    EXPECT_DOUBLE_EQ(r.y, 250);
    m.run.h.engine().drag(x0, 250, x0, 40);  // above the band: it stops at the last place inside
    EXPECT_GE(r.y, 100);
    double y = r.y;
    m.run.h.engine().touchBegan(x0, y);
    // A single jump out of the band is ignored as a whole, so the ruler keeps its height instead
    // of moving to the limit.
    m.run.h.engine().touchMoved(x0, 30);
    EXPECT_DOUBLE_EQ(r.y, y);
    // 668 is the lower limit itself and is still allowed.
    m.run.h.engine().touchMoved(x0, 768 - 100);
    EXPECT_DOUBLE_EQ(r.y, 668);
    m.run.h.engine().touchEnded(x0, 668);
    EXPECT_TRUE(m.reports().empty());
}

TEST(Length, HomeWithinTheFinishCancelsIt) {
    LengthRun m;
    auto t = m.trash();
    for (int b = 1; b <= 5; ++b)
        if (m.a->bars[b - 1].value == m.a->chosenValue) m.dropBar(b, t.x, t.y);
    EXPECT_EQ(m.reports().back(), "onCorrectAnswer");
    auto pieces = piecesOf(*m.a->group);
    m.bus().dispatch("onGameState", "homeBtn");
    // 3000 ms is longer than the 2500 ms finish, so an end still pending after leaving would show
    // up in the count.
    m.advance(3000);
    EXPECT_EQ(m.sceneCount("questionFinished"), 0u);
    expectTornDown(m, m.a, pieces);
}

// The question ends 2500 ms after the drop that sent the last bar of the length to the trash.
TEST(Length, TheQuestionEnds2500MsAfterTheLastRightDrop) {
    LengthRun m;
    auto* a = m.a;
    ASSERT_NE(a, nullptr);
    auto t = m.trash();
    for (int b = 1; b <= 5; ++b)
        if (a->bars[b - 1].value == a->chosenValue) m.dropBar(b, t.x, t.y);
    auto reports = m.reports();
    ASSERT_EQ(std::count(reports.begin(), reports.end(), "onCorrectAnswer"), 1);
    // 2480 and then 40 more put the checks 20 ms before and 20 ms after the expected end.
    m.advance(2480);
    EXPECT_EQ(m.sceneCount("questionFinished"), 0u);
    m.advance(40);
    EXPECT_EQ(m.sceneCount("questionFinished"), 1u);
}
