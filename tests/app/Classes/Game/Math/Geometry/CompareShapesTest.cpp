/*
 * Checks the questions that show four shapes and ask for the greatest or smallest area or
 * perimeter. measureOf works out each measure again from the numbers written on the shape, and the
 * result must equal the stored choice, so drawing and judging can't disagree unnoticed. checkShape
 * then tests the limits, labels, position and colour of the drawing against the slot's centre. Two
 * MathRun tests follow taps through the fall, the bob and the finish, and the cancelling of the
 * finish by home.
 */
#include "Classes/Game/Math/Geometry/Area.h"
#include "Classes/Game/Math/Geometry/Perimeters.h"
#include "app/Classes/Game/Math/MathRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>

using namespace Classes::Game::Math::Geometry;

namespace {
// The slots' centres: (0.25 W, 0.4 H), (0.75 W, 0.4 H), (0.25 W, 0.725 H), (0.75 W, 0.725 H).
engine::Point slotAt(int slot) {
    // Slots run from 1 to 4, left to right along the upper row and then the lower one.
    const engine::Point at[4] = {{256, 307.2}, {768, 307.2}, {256, 556.8}, {768, 556.8}};
    return at[slot - 1];
}

// The measure of one drawn shape worked out from the numbers written on it.
int measureOf(const CompareShapes::Shape& s, bool perimeter) {
    // Boxes list their sides as left, right, top, bottom, so n[0] and n[2] are the two different
    // lengths. Sides 4, 4, 9, 9 give a perimeter of 26 or an area of 36.
    auto& n = s.sides;
    switch (s.shapeNum) {
        case 1: return perimeter ? 4 * n[0] : n[0] * n[0];
        case 2: return perimeter ? 2 * n[0] + 2 * n[2] : n[0] * n[2];
        // The shapes with three and five sides just add up their numbers. That is a perimeter, and
        // checkShape rejects these kinds in an area question.
        default: return std::accumulate(n.begin(), n.end(), 0);
    }
}

void checkShape(const CompareShapes::Shape& s, bool perimeter, engine::Point c) {
    auto& n = s.sides;
    switch (s.shapeNum) {
        case 1: {
            // Both limits keep the measure within 100: 4 * 25 for a perimeter and 10 * 10 for an
            // area.
            EXPECT_LE(n[0], perimeter ? 25 : 10);
            auto* r = static_cast<engine::Rect*>(s.shape.get());
            EXPECT_EQ(r->w, 120);
            EXPECT_EQ(r->h, 120);
            // The square reaches 60 from its centre, so a label at 120 to the left or 84 above
            // stands outside it.
            EXPECT_NEAR(s.labels[0]->x, c.x - 120, 1e-9);
            EXPECT_NEAR(s.labels[2]->y, c.y - 84, 1e-9);
            break;
        }
        case 2: {
            EXPECT_LE(n[0], n[2]) << "the smaller number on the short sides";
            auto* r = static_cast<engine::Rect*>(s.shape.get());
            EXPECT_EQ(r->w, 200);
            EXPECT_EQ(r->h, 120);
            EXPECT_NEAR(s.labels[1]->x, c.x + 160, 1e-9);
            EXPECT_NEAR(s.labels[3]->y, c.y + 84, 1e-9);
            break;
        }
        case 3:
            ASSERT_TRUE(perimeter);
            // The three numbers must fall strictly from first to last, so no two sides are equal.
            EXPECT_GT(n[0], n[1]);
            EXPECT_GT(n[1], n[2]);
            EXPECT_EQ(s.shape->rotation, 90);
            break;
        case 4:
            ASSERT_TRUE(perimeter);
            // Written b, a, c, d, e: a and b are the two smallest.
            EXPECT_LT(n[1], n[0]);
            // n[0] is the second smallest, so with n[1] below it and the others above it, no order
            // is asked among c, d and e.
            for (int i = 2; i < 5; ++i) EXPECT_LT(n[0], n[i]);
            EXPECT_EQ(s.shape->rotation, 120);
            break;
        default: ADD_FAILURE() << "unknown shape " << s.shapeNum;
    }
    EXPECT_NEAR(s.shape->x, c.x, 1e-9);
    EXPECT_NEAR(s.shape->y, c.y, 1e-9);
    // One of three fills: light blue, light green or pink, paler for boxes than for the others.
    const double pale = s.shapeNum <= 2 ? 0.3 : 0.5;
    const engine::Color fills[3] = {{float(pale), 0.8f, 1}, {float(pale), 1, 0.8f}, {1, float(pale), 0.8f}};
    bool known = false;
    for (auto& f : fills)
        known = known || (std::abs(s.shape->fill.r - f.r) < 1e-6 && std::abs(s.shape->fill.g - f.g) < 1e-6 &&
                          std::abs(s.shape->fill.b - f.b) < 1e-6);
    EXPECT_TRUE(known) << "shape " << s.shapeNum << " fill " << s.shape->fill.r << "," << s.shape->fill.g << ","
                       << s.shape->fill.b;
    // Labels and sides are read with the same index below, so unequal lengths have to stop the
    // check first.
    ASSERT_EQ(s.labels.size(), s.sides.size());
    for (size_t i = 0; i < s.labels.size(); ++i)
        EXPECT_EQ(static_cast<engine::Text*>(s.labels[i].get())->text, std::to_string(n[i]) + " cm");
}
}  // namespace

TEST(CompareShapes, FourDifferentMeasuresWithOneExtremeToTap) {
    struct Case {
        std::string phase, word, math;
        bool perimeter;
        std::set<int> kinds;
        std::function<std::unique_ptr<CompareShapes>(App&)> make;
    };
    // Both activities are built through a maker and handled as CompareShapes, so one loop body can
    // test them.
    for (auto& c : std::vector<Case>{
             {"newArea", "area", "erea", false, {1, 2}, [](App& a) { return std::make_unique<Area>(a); }},
             {"newPerimeters", "perimeter", "perimeter", true, {1, 2, 3, 4},
              [](App& a) { return std::make_unique<Perimeters>(a); }}}) {
        SCOPED_TRACE(c.phase);
        HeadlessApp h{HeadlessOptions{.seed = 5}};
        engine::Group layer;
        engine::Bus bus;
        auto a = c.make(h.app());
        a->init({.scene = &bus, .disp = &layer});
        std::set<int> kinds, types;
        for (int q = 0; q < 150; ++q) {
            // The previous question has to be gone before the next is asked. On the first pass
            // nothing has been asked yet, and the call must cope with that.
            a->leaveScene();
            h.clearEvents();
            bus.dispatch("onGameState", c.phase);
            ASSERT_EQ(a->objects.size(), 4u);
            std::set<int> distinct(a->choices.begin(), a->choices.end());
            EXPECT_EQ(distinct.size(), 4u);
            EXPECT_GE(*distinct.begin(), 1);
            EXPECT_LE(*distinct.rbegin(), 100);
            // As with four measures of 24, 36, 50 and 90: type 1 wants 90 and type 2 wants 24.
            int want = a->type == 1 ? *distinct.rbegin() : *distinct.begin();
            EXPECT_EQ(a->choices[a->positionOfAnswer - 1], want);
            types.insert(a->type);
            for (int s = 1; s <= 4; ++s) {
                auto& o = a->objects[s - 1];
                EXPECT_EQ(o.id, s);
                kinds.insert(o.shapeNum);
                EXPECT_EQ(measureOf(o, c.perimeter), a->choices[s - 1]);
                checkShape(o, c.perimeter, slotAt(s));
            }
            const std::string word = a->type == 1 ? "greatest" : "smallest";
            auto* q1 = static_cast<engine::Text*>(a->group->find("questionText"));
            EXPECT_EQ(q1->text, "Which shape has the " + word + " " + c.word + "?");
            EXPECT_DOUBLE_EQ(q1->y, 0.18 * 768);
            ASSERT_EQ(h.phases(), std::vector<std::string>{"onGeometry"});
            EXPECT_EQ(h.appEvents()[0].fields["math"], c.math);
            EXPECT_EQ(h.appEvents()[0].fields["type"], word);
        }
        // Area questions must show squares and rectangles only, while perimeter questions must
        // show all four kinds within 150 rounds.
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(types, (std::set<int>{1, 2}));
    }
}

TEST(CompareShapes, WrongShapesFallWithTheirLabelsAndTheRightOneBobs) {
    MathRun m("geometry");
    auto* a = m.start<CompareShapes>("newPerimeters");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(m.sceneEvent("text")->fields["text"], "Tap the correct answer");
    m.run.h.clearEvents();
    int right = a->positionOfAnswer, wrong = right % 4 + 1;
    // Held by shared pointer, so the piece can still be read whatever the activity does with its
    // list of objects.
    auto shape = a->objects[wrong - 1].shape;
    auto labels = a->objects[wrong - 1].labels;
    double sx = shape->x, sy = shape->y;
    m.run.h.tap(sx, sy);
    // The second tap hits the same place while the shape is falling, and must not bring a second
    // wrong verdict.
    m.run.h.tap(sx, sy);
    m.advance(450);
    EXPECT_NEAR(shape->y, 1.2 * 768, 1e-6);
    for (auto& l : labels) {
        EXPECT_NEAR(l->y, 1.2 * 768, 1e-6);
        EXPECT_NEAR(l->alpha, 0.3, 1e-6);
    }
    auto pieces = piecesOf(*a->group);
    auto rightShape = a->objects[right - 1].shape;
    auto c = slotAt(right);
    m.run.h.tap(c.x, c.y);
    for (int s = 1; s <= 4; ++s) {
        auto p = slotAt(s);
        m.run.h.tap(p.x, p.y);  // the answer is given: nothing more is judged
    }
    EXPECT_EQ(m.reports(), (std::vector<std::string>{"onWrongAnswer", "onCorrectAnswer"}));
    EXPECT_EQ(m.appPhases(), (std::vector<std::string>{"onWrongAnswer", "onCorrectAnswer"}));
    m.expectReports("QVG3-A18-Perimeters", "Geometry");
    // Here the particles go out with the tap itself, with no time advanced in between.
    ASSERT_EQ(m.sceneCount("particles"), 1u);
    EXPECT_NEAR(m.sceneEvent("particles")->fields["x"].get<double>(), c.x, 1e-9);
    m.advance(170);
    EXPECT_NE(rightShape->y, c.y);
    // The shape bobs without turning: 0, 90 and 120 are the angles at which the kinds are drawn.
    EXPECT_EQ(rightShape->rotation == 0 || rightShape->rotation == 90 || rightShape->rotation == 120, true);
    m.advance(700);
    EXPECT_NEAR(rightShape->y, c.y, 1e-9);
    // 170 + 700 + 660 makes 1530 ms since the right tap, by which time the finish has been sent
    // once.
    m.advance(660);
    EXPECT_EQ(m.sceneCount("questionFinished"), 1u);
    // These handles share ownership of the pieces, so they are let go before the teardown is
    // checked.
    shape.reset(), rightShape.reset(), labels.clear();
    expectTornDown(m, a, pieces);
}

TEST(CompareShapes, HomeWithinTheFinishSendsNoQuestionFinished) {
    MathRun m("geometry");
    auto* a = m.start<CompareShapes>("newArea");
    auto c = slotAt(a->positionOfAnswer);
    // No time is advanced after the start: the shapes can be tapped at once, unlike bubbles that
    // pop in.
    m.run.h.tap(c.x, c.y);
    EXPECT_EQ(m.reports(), (std::vector<std::string>{"onCorrectAnswer"}));
    m.expectReports("QVG3-A13-Area", "Geometry");
    auto pieces = piecesOf(*a->group);
    m.bus().dispatch("onGameState", "homeBtn");
    // Longer than the 1530 ms within which a finish arrives, so one that was not cancelled would
    // be counted.
    m.advance(2000);
    EXPECT_EQ(m.sceneCount("questionFinished"), 0u);
    expectTornDown(m, a, pieces);
}
