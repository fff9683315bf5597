/*
 * Checks the geometry questions that show one figure above a row of answer buttons. The members
 * table gives each exercise its texts, layout and own number rules, and a single loop runs 150
 * questions of each against it. Irregular shapes and angles need layouts of their own and get
 * separate tests. The MathRun tests then tap the buttons and step the clock through the fall, the
 * spin, the bobs and the finish. Slots count from 1 throughout, while choices, rotations and unit
 * are indexed from 0.
 */
#include "Classes/Game/Math/Geometry/AreaInSquareCentimetres.h"
#include "Classes/Game/Math/Geometry/AreaInSquareCentimetresTwo.h"
#include "Classes/Game/Math/Geometry/IdentifyAngles.h"
#include "Classes/Game/Math/Geometry/PerimeterIrregularShapes.h"
#include "Classes/Game/Math/Geometry/PerimeterRectangles.h"
#include "Classes/Game/Math/Geometry/PerimeterSquares.h"
#include "app/Classes/Game/Math/MathRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

using namespace Classes::Game::Math::Geometry;

namespace {
// The named object must exist and be a Text, since neither the lookup nor the cast is checked.
std::string text(engine::Group& g, const std::string& name) {
    return static_cast<engine::Text*>(g.find(name))->text;
}

// One row of the table: what starts the exercise, what it must show and report, and how to build
// it. A new exercise of this kind needs a row here and no new loop.
struct Member {
    std::string phase, id, question, math, suffix;
    // The highest slot the answer may take. Some exercises keep it to the first 3 although four
    // choices are shown.
    int slotRange;
    std::function<std::unique_ptr<OneShape>(App&)> make;
    // The member's own conditions on the side numbers and the answer.
    std::function<void(const OneShape&)> check;
    // The row for irregular shapes leaves these at zero, because the branch that reads them is not
    // taken for it.
    double w = 0, h = 0, cy = 0, dx = 0, dy = 0;  // box members: size, centre, label offsets
};

std::vector<Member> members() {
    return {
        {"newAreaInSquareCentimetres", "QVG3-A14-AreaInSquareCentimetres", "What is the area of the shape?",
         "areaShape", " sq cm", 3, [](App& a) { return std::make_unique<AreaInSquareCentimetres>(a); },
         [](const OneShape& s) {
             // Strictly smaller, so this shape is never a square, while the perimeter rectangles
             // further down may have equal sides.
             EXPECT_LT(s.firstNum, s.secondNum);
             EXPECT_EQ(s.answer, s.firstNum * s.secondNum);
         },
         350, 200, 0.47, 245, 140},
        {"newAreaInSquareCentimetresTwo", "QVG3-A14-AreaInSquareCentimetres", "What is the area of the shape?",
         "areaShape", " sq cm", 3, [](App& a) { return std::make_unique<AreaInSquareCentimetresTwo>(a); },
         [](const OneShape& s) {
             // A side of at most 10 keeps the area within the common limit of 100.
             EXPECT_LE(s.firstNum, 10);
             EXPECT_EQ(s.firstNum, s.secondNum);
             EXPECT_EQ(s.answer, s.firstNum * s.firstNum);
         },
         200, 200, 0.475, 170, 140},
        {"newPerimeterRectangles", "QVG3-A17-PerimeterRectangles", "What is the perimeter of the rectangle?",
         "rectangle", " cm", 4, [](App& a) { return std::make_unique<PerimeterRectangles>(a); },
         [](const OneShape& s) {
             EXPECT_LE(s.firstNum, s.secondNum);
             EXPECT_EQ(s.answer, 2 * s.firstNum + 2 * s.secondNum);
             EXPECT_EQ(s.answer % 2, 0);
         },
         400, 200, 0.475, 280, 140},
        {"newPerimeterSquares", "QVG3-A19-PerimeterSquares", "What is the perimeter of the square?", "square", " cm", 4,
         [](App& a) { return std::make_unique<PerimeterSquares>(a); },
         [](const OneShape& s) {
             // 4 * 25 = 100, the same limit reached through a perimeter.
             EXPECT_LE(s.firstNum, 25);
             EXPECT_EQ(s.answer, 4 * s.firstNum);
         },
         200, 200, 0.45, 200, 140},
        {"newPerimeterIrregularShapes", "QVG3-A16-PerimeterIrregularShapes", "What is the perimeter of the shape?",
         "parimeterShape", "", 3, [](App& a) { return std::make_unique<PerimeterIrregularShapes>(a); },
         [](const OneShape& s) {
             // The cast holds because this row's maker builds that very type.
             auto& p = static_cast<const PerimeterIrregularShapes&>(s);
             // A randomNumber of 1 means the triangle, with three numbers in falling order and the
             // last two at zero. The other shape uses all five, so the sum of five below is right
             // for both.
             if (p.randomNumber == 1) {
                 EXPECT_GT(p.firstNum, p.secondNum);
                 EXPECT_GT(p.secondNum, p.thirdNum);
                 EXPECT_EQ(p.fourthNum + p.fifthNum, 0);
             } else {
                 EXPECT_LT(p.firstNum, p.secondNum);
                 // The first two are the smallest, in rising order; the remaining three need only
                 // be larger than the second.
                 for (int v : {p.thirdNum, p.fourthNum, p.fifthNum}) EXPECT_LT(p.secondNum, v);
             }
             EXPECT_EQ(p.answer, p.firstNum + p.secondNum + p.thirdNum + p.fourthNum + p.fifthNum);
         }},
    };
}
}  // namespace

TEST(OneShape, EachMemberDrawsItsShapeNumbersAndFourDifferentChoices) {
    for (auto& m : members()) {
        // A new app with a fixed seed for every member, so each row draws the same questions
        // whatever rows stand before it.
        HeadlessApp h{HeadlessOptions{.seed = 3}};
        engine::Group layer;
        engine::Bus bus;
        auto a = m.make(h.app());
        a->init({.scene = &bus, .disp = &layer});
        std::string titles;
        // Keeps the latest title. The phase is tested because the events that start a question
        // travel under the same name.
        auto rec = bus.listen("onGameState", [&](const engine::Event& e) {
            if (e.phase == "text") titles = e.fields["text"];
        });
        std::set<int> slots, kinds;
        for (int q = 0; q < 150; ++q) {
            a->leaveScene();
            h.clearEvents();
            bus.dispatch("onGameState", m.phase);
            SCOPED_TRACE(m.phase);
            EXPECT_EQ(a->exerciseId(), m.id);
            EXPECT_EQ(a->exerciseGroup(), "Geometry");
            EXPECT_EQ(titles, "Tap the correct answer");
            // The member's own rules come first; what follows holds for every row.
            m.check(*a);
            EXPECT_LE(a->answer, 100);
            for (int v : {a->firstNum, a->secondNum}) EXPECT_GE(v, 1);
            std::set<int> distinct(a->choices.begin(), a->choices.end());
            EXPECT_EQ(distinct.size(), 4u);
            EXPECT_GE(*distinct.begin(), 1);
            EXPECT_LE(*distinct.rbegin(), 100);
            EXPECT_EQ(a->choices[a->positionOfAnswer - 1], a->answer);
            EXPECT_LE(a->positionOfAnswer, m.slotRange);
            slots.insert(a->positionOfAnswer);
            // A copy, because irregular shapes draw their unit anew for each question and replace
            // the table's empty suffix.
            std::string suffix = m.suffix;
            // Null for the box members, so the cast also chooses which drawing is checked.
            if (auto* p = dynamic_cast<PerimeterIrregularShapes*>(a.get())) {
                // unitNum counts from 1, so unit 1 is the first entry of the array.
                suffix = std::string(" ") + PerimeterIrregularShapes::unit[p->unitNum - 1];
                kinds.insert(p->randomNumber);
                for (auto& t : texts(*a->group, "sideText")) EXPECT_TRUE(t.ends_with(suffix)) << t;
                EXPECT_EQ(texts(*a->group, "sideText").size(), p->randomNumber == 1 ? 3u : 5u);
            } else {
                const double cx = 512, cy = m.cy * 768;
                auto* shape = static_cast<engine::Rect*>(a->group->find("shape"));
                EXPECT_EQ(shape->w, m.w);
                EXPECT_EQ(shape->h, m.h);
                EXPECT_DOUBLE_EQ(shape->y, cy);
                EXPECT_EQ(shape->strokeWidth, 8);
                auto sides = a->group->findAll("sideText");
                ASSERT_EQ(sides.size(), 4u);
                const std::string lr = std::to_string(a->firstNum) + " cm", tb = std::to_string(a->secondNum) + " cm";
                // Left, right, top, bottom. For the 350 by 200 box, offsets of 245 and 140 put the
                // labels 70 and 40 outside its edges.
                const engine::Point at[4] = {{cx - m.dx, cy}, {cx + m.dx, cy}, {cx, cy - m.dy}, {cx, cy + m.dy}};
                for (int i = 0; i < 4; ++i) {
                    // The two upright sides carry firstNum and the two level ones secondNum.
                    EXPECT_EQ(static_cast<engine::Text*>(sides[i])->text, i < 2 ? lr : tb);
                    EXPECT_DOUBLE_EQ(sides[i]->x, at[i].x);
                    EXPECT_DOUBLE_EQ(sides[i]->y, at[i].y);
                }
            }
            for (int s = 1; s <= 4; ++s) {
                EXPECT_EQ(text(*a->group, "answerText" + std::to_string(s)), std::to_string(a->choices[s - 1]) + suffix);
                auto* b = a->group->find("answerBtn" + std::to_string(s));
                // The buttons stand 235.52 apart: slot 1 at 165.52 and slot 4 at 872.08.
                EXPECT_NEAR(b->x, s * 0.23 * 1024 - 70, 1e-9);
                EXPECT_DOUBLE_EQ(b->y, 0.775 * 768);
                // Size times scale is what appears on the screen, so the button must measure 200
                // by 90 whatever the size of its image.
                EXPECT_DOUBLE_EQ(b->width() * b->xScale, 200);
                EXPECT_DOUBLE_EQ(b->height() * b->yScale, 90);
            }
            EXPECT_EQ(texts(*a->group, "questionText"), std::vector<std::string>{m.question});
            ASSERT_EQ(h.phases(), std::vector<std::string>{"onGeometry"});
            EXPECT_EQ(h.appEvents()[0].fields["math"], m.math);
        }
        // Together with the upper bound checked in the loop, this count means every slot from 1 to
        // slotRange was used.
        EXPECT_EQ(slots.size(), size_t(m.slotRange)) << m.phase;
        if (m.phase == "newPerimeterIrregularShapes") {
            EXPECT_EQ(kinds, (std::set<int>{1, 2}));
        }
    }
}

TEST(OneShape, IrregularLabelsStandByTheirSides) {
    HeadlessApp h;
    engine::Group layer;
    engine::Bus bus;
    PerimeterIrregularShapes a(h.app());
    a.init({.scene = &bus, .disp = &layer});
    std::set<int> seen;
    // Runs until both shapes have come, with 60 questions as the limit; the count after the loop
    // tells whether they did.
    for (int q = 0; q < 60 && seen.size() < 2; ++q) {
        a.leaveScene();
        bus.dispatch("onGameState", "newPerimeterIrregularShapes");
        // One question of each shape is enough, as the places of the labels do not depend on the
        // numbers.
        if (seen.count(a.randomNumber)) continue;
        seen.insert(a.randomNumber);
        auto* poly = static_cast<engine::Polygon*>(a.group->find("shape"));
        EXPECT_DOUBLE_EQ(poly->x, 512);
        EXPECT_DOUBLE_EQ(poly->y, 384);
        EXPECT_EQ(poly->strokeWidth, 5);
        auto sides = a.group->findAll("sideText");
        const std::string u = std::string(" ") + PerimeterIrregularShapes::unit[a.unitNum - 1];
        if (a.randomNumber == 1) {
            EXPECT_EQ(poly->rotation, 90);
            // Turned, the triangle's box is 265 x 217; the largest number stands by the longest side.
            ASSERT_EQ(sides.size(), 3u);
            EXPECT_EQ(static_cast<engine::Text*>(sides[0])->text, std::to_string(a.firstNum) + u);
            // 512 + 26.5 = 538.5 across and 384 + 97.65 = 481.65 down, so the largest number
            // stands below the centre.
            EXPECT_NEAR(sides[0]->x, 512 + 0.1 * 265, 1e-6);
            EXPECT_NEAR(sides[0]->y, 384 + 0.45 * 217, 1e-6);
            EXPECT_NEAR(sides[2]->y, 384 - 0.4 * 217, 1e-6);
        } else {
            EXPECT_EQ(poly->rotation, 120);
            ASSERT_EQ(sides.size(), 5u);
            // The first two labels are swapped against the numbers: secondNum is written first,
            // then firstNum.
            EXPECT_EQ(static_cast<engine::Text*>(sides[0])->text, std::to_string(a.secondNum) + u);
            EXPECT_EQ(static_cast<engine::Text*>(sides[1])->text, std::to_string(a.firstNum) + u);
            EXPECT_NEAR(sides[1]->y, 384, 1e-6);
        }
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST(OneShape, RightTapSpinsBobsAndFinishesAfterWrongTapsFell) {
    struct Case {
        std::string phase, id;
    };
    // Two boxes and the angles, which are not a OneShape row but share the same buttons and
    // finish.
    for (auto& c : std::vector<Case>{{"newPerimeterRectangles", "QVG3-A17-PerimeterRectangles"},
                                     {"newAreaInSquareCentimetres", "QVG3-A14-AreaInSquareCentimetres"},
                                     {"newIdentifyAngles", "QVG3-A15-IdentifyAngles"}}) {
        SCOPED_TRACE(c.phase);
        MathRun m("geometry");
        auto* a = m.start<AnswerButtons>(c.phase);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(m.sceneEvent("text")->fields["text"], "Tap the correct answer");
        m.run.h.clearEvents();
        // Taken modulo 3 because the angle question has three buttons. Right 3 gives 1, and right
        // 4 gives 2, so the wrong slot exists in all cases and differs from the right one.
        int right = a->positionOfAnswer, wrong = right % 3 + 1;
        auto* fallen = m.run.h.find("answerBtn" + std::to_string(wrong));
        // The place is noted before the fall begins, so that the second tap lands where the button
        // was.
        double fx = fallen->x, fy = fallen->y;
        ASSERT_TRUE(m.tapNamed("answerBtn" + std::to_string(wrong)));
        m.run.h.tap(fx, fy);  // not judged twice
        m.advance(450);
        EXPECT_NEAR(fallen->y, 1.2 * 768, 1e-6);
        EXPECT_NEAR(fallen->alpha, 0.3, 1e-6);
        EXPECT_NEAR(m.run.h.find("answerText" + std::to_string(wrong))->y, 1.2 * 768, 1e-6);

        auto* button = m.run.h.find("answerBtn" + std::to_string(right));
        // Kept from before the tap, as the button is about to bob and its y must later return to
        // this value.
        double bx = button->x, by = button->y;
        auto pieces = piecesOf(*a->group);
        ASSERT_TRUE(m.tapNamed("answerBtn" + std::to_string(right)));
        // The results are not asserted: the angle question has no fourth button, and what counts
        // is that no further event follows.
        for (int s = 1; s <= 4; ++s) m.tapNamed("answerBtn" + std::to_string(s));  // the answer is given
        EXPECT_EQ(m.appPhases(), (std::vector<std::string>{"onWrongAnswer", "onCorrectAnswer"}));
        EXPECT_EQ(m.reports(), (std::vector<std::string>{"onWrongAnswer", "onCorrectAnswer"}));
        m.expectReports(c.id, "Geometry");
        ASSERT_EQ(m.sceneCount("particles"), 1u);
        EXPECT_DOUBLE_EQ(m.sceneEvent("particles")->fields["x"].get<double>(), bx);
        EXPECT_DOUBLE_EQ(m.sceneEvent("particles")->fields["y"].get<double>(), by);
        m.advance(170);
        // Caught in the middle of a bob, 170 ms after the tap.
        EXPECT_NE(button->y, by) << "bobbing";
        m.advance(350);
        // At 520 ms the spin is complete: three full turns of 360 degrees.
        EXPECT_DOUBLE_EQ(button->rotation, 1080);
        m.advance(400);  // 920 ms: the five bobs are over
        EXPECT_NEAR(button->y, by, 1e-9);
        EXPECT_DOUBLE_EQ(m.run.h.find("answerText" + std::to_string(right))->y, by) << "the label stays";
        // 920 + 560 = 1480 ms, just short of the finish, which must come within the next 40.
        m.advance(560);
        EXPECT_EQ(m.sceneCount("questionFinished"), 0u);
        m.advance(40);
        EXPECT_EQ(m.sceneCount("questionFinished"), 1u);
        expectTornDown(m, a, pieces);
    }
}

TEST(OneShape, HomeWithinTheFinishCancelsSpinBobAndFinish) {
    MathRun m("geometry");
    auto* a = m.start<AnswerButtons>("newPerimeterSquares");
    ASSERT_TRUE(m.tapNamed("answerBtn" + std::to_string(a->positionOfAnswer)));
    // Leaves the spin, the bobs and the finish all under way when home arrives.
    m.advance(200);
    auto pieces = piecesOf(*a->group);
    m.bus().dispatch("onGameState", "homeBtn");
    // Well past the 1520 ms by which a finish would have been sent.
    m.advance(2000);
    EXPECT_EQ(m.sceneCount("questionFinished"), 0u);
    expectTornDown(m, a, pieces);
}

// The kind of angle is the answer's slot itself: 1 acute, 2 right, 3 obtuse, with the button texts
// in that fixed order.
TEST(IdentifyAngles, EachAngleIsOfTheKindItsRightButtonNames) {
    HeadlessApp h;
    engine::Group layer;
    engine::Bus bus;
    IdentifyAngles a(h.app());
    a.init({.scene = &bus, .disp = &layer});
    std::set<int> kinds, acute, obtuse;
    for (int q = 0; q < 400; ++q) {
        a.leaveScene();
        h.clearEvents();
        bus.dispatch("onGameState", "newIdentifyAngles");
        kinds.insert(a.positionOfAnswer);
        // A rotation is prepared for each kind in every question. Acute and right angles turn to
        // the negative side and obtuse ones to the positive, so -35 is an acute angle of 35
        // degrees against the base ray at 0.
        EXPECT_GE(a.rotations[0], -80);
        EXPECT_LE(a.rotations[0], -10);
        EXPECT_EQ(a.rotations[1], -90);
        EXPECT_GT(a.rotations[2], 90);
        EXPECT_LT(a.rotations[2], 180);
        acute.insert(a.rotations[0]);
        obtuse.insert(a.rotations[2]);
        auto* second = a.group->find("secondRay");
        auto* base = a.group->find("baseRay");
        auto* vertex = a.group->find("vertex");
        // Only the rotation at the answer's slot is drawn, so for slot 2 the second ray stands at
        // -90.
        EXPECT_DOUBLE_EQ(second->rotation, a.rotations[a.positionOfAnswer - 1]);
        EXPECT_EQ(base->rotation, 0);
        // The vertex sits at 307.2 for an obtuse angle and at 460.8 for the other two.
        EXPECT_DOUBLE_EQ(vertex->y, (a.positionOfAnswer == 3 ? 0.4 : 0.6) * 768);
        EXPECT_DOUBLE_EQ(vertex->x, 0.4 * 1024);
        EXPECT_DOUBLE_EQ(static_cast<engine::Polygon*>(second)->points[1].x, 0.225 * 1024);
        EXPECT_EQ(static_cast<engine::Polygon*>(second)->strokeWidth, 8);
        EXPECT_EQ(static_cast<engine::Circle*>(vertex)->radius, 10);
        // The vertex dot is drawn over both rays.
        auto& kids = a.group->children();
        // Gives the place in drawing order. An object that is not in the group gives the number of
        // children, one past the last place.
        auto index = [&](const engine::DisplayObject* o) {
            return std::find_if(kids.begin(), kids.end(), [&](auto& k) { return k.get() == o; }) - kids.begin();
        };
        EXPECT_GT(index(vertex), index(second));
        EXPECT_GT(index(second), index(base));
        EXPECT_EQ((std::vector<std::string>{text(*a.group, "answerText1"), text(*a.group, "answerText2"),
                                            text(*a.group, "answerText3")}),
                  (std::vector<std::string>{"acute", "right", "obtuse"}));
        // The three buttons are 256 apart, at 266.24, 522.24 and 778.24.
        for (int s = 1; s <= 3; ++s) EXPECT_NEAR(a.group->find("answerBtn" + std::to_string(s))->x, 10.24 + s * 256, 1e-9);
        EXPECT_EQ(a.group->find("answerBtn4"), nullptr);
        EXPECT_EQ(texts(*a.group, "questionText"), std::vector<std::string>{"What type of angle is shown below?"});
        ASSERT_EQ(h.phases(), std::vector<std::string>{"onGeometry"});
        EXPECT_EQ(h.appEvents()[0].fields["math"], "angle");
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3}));
    // In whole degrees, -80 to -10 offers 71 values and 91 to 179 offers 89. More than 40 of each
    // shows that the angles are spread and not taken from a short list.
    EXPECT_GT(acute.size(), 40u);
    EXPECT_GT(obtuse.size(), 40u);
}
