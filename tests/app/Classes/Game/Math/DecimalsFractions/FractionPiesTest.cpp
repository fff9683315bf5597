/*
 * Checks the questions that match fractions with decimals, and the pies drawn for them. Two kinds
 * of question are asked hundreds of times on a bench, and every slot's label is compared with its
 * fraction through a table of decimals written out here, independent of the tested conversion.
 * expectPie serves both the small pies in the bubbles and the large question pie, and adds the
 * colours it meets to coloursSeen, which the first test reads at its end. The MathRun tests cover
 * event order and how a pie follows its bubble.
 */
#include "Classes/Game/Math/DecimalsFractions/DecimalsToFractions.h"
#include "Classes/Game/Math/DecimalsFractions/FractionsToDecimals.h"
#include "Classes/Game/Math/DecimalsFractions/Pie.h"
#include "app/Classes/Game/Math/MathRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

using namespace Classes::Game::Math;
using namespace Classes::Game::Math::DecimalsFractions;

namespace {
// The three wedge colours and the colour of a half.
const engine::Color kThreeColours[3] = {{0.4f, 0.8f, 1}, {0.4f, 1, 0.8f}, {1, 0.4f, 0.8f}};
// Halves have this one fixed colour, so they add nothing to coloursSeen.
const engine::Color kHalf{0.5f, 0.7f, 1};
// The bubbles' centres: (240, 0.3 H), (780, 0.3 H), (240, 0.65 H), (780, 0.65 H).
const engine::Point kSlots[4] = {{240, 230.4}, {780, 230.4}, {240, 499.2}, {780, 499.2}};
// Each fraction's decimal to two places.
const std::map<std::string, std::string> kDecimals = {
    {"1/2", "0.50"}, {"2/4", "0.50"}, {"1/3", "0.33"}, {"2/3", "0.67"}, {"1/4", "0.25"},
    {"3/4", "0.75"}, {"1/5", "0.20"}, {"2/5", "0.40"}, {"3/5", "0.60"}, {"4/5", "0.80"}};
std::string written(Fraction f) { return std::to_string(f.n) + "/" + std::to_string(f.d); }
// A fraction outside the table gives a text that no label can equal, so the comparison fails with
// a readable message. 2/4 has its own entry and is not reduced first.
std::string decimalOf(Fraction f) {
    auto it = kDecimals.find(written(f));
    return it == kDecimals.end() ? "not one of the ten" : it->second;
}
// Which of the three colours the pies used, over a test.
std::set<int> coloursSeen;

// A piece without a tint matches no colour. The channels are floats, hence the small tolerance.
bool sameColour(const std::optional<engine::Color>& c, const engine::Color& want) {
    return c && std::abs(c->r - want.r) < 1e-6 && std::abs(c->g - want.g) < 1e-6 && std::abs(c->b - want.b) < 1e-6;
}

// Checks one pie of fraction f drawn at (x, y) at scale: a base, then the wedges turned by
// (i - 1)·360/d, the first n tinted with one colour of the three (a half in light blue).
void expectPie(const std::vector<engine::DisplayObject*>& pieces, Fraction f, engine::Point at, double scale) {
    const double x = at.x, y = at.y;
    // One base plus d wedges, so 3/5 needs 6 pieces; a half is the exception with a base and a
    // single wedge. Stopping here also protects pieces[0] from an empty list.
    ASSERT_EQ(pieces.size(), f.d == 2 ? 2u : size_t(f.d) + 1);
    auto* base = static_cast<engine::Image*>(pieces[0]);
    EXPECT_EQ(base->path, "images/fractions/fractions/circle-base.png");
    // Stays empty until the first tinted wedge sets it; the later tinted wedges are compared with
    // that one.
    std::optional<engine::Color> colour;
    for (size_t k = 0; k < pieces.size(); ++k) {
        auto* img = static_cast<engine::Image*>(pieces[k]);
        EXPECT_NEAR(img->x, x, 1e-9);
        EXPECT_NEAR(img->y, y, 1e-9);
        EXPECT_DOUBLE_EQ(img->xScale, scale);
        if (k == 0) continue;
        EXPECT_EQ(img->path, "images/fractions/fractions/1_" + std::to_string(f.d) + ".png");
        // The single wedge of a half needs neither the rotation nor the count of tinted wedges.
        // 2/4 has d = 4 and goes the long way below.
        if (f.d == 2) {
            EXPECT_TRUE(sameColour(img->tint, kHalf));
            continue;
        }
        int i = static_cast<int>(k);
        // In a pie of fifths the wedges stand at 0, 72, 144, 216 and 288 degrees.
        EXPECT_NEAR(img->rotation, (i - 1) * 360.0 / f.d, 1e-9);
        // For 3/5, wedges 1 to 3 must be tinted and wedges 4 and 5 must have no tint at all.
        if (i <= f.n) {
            ASSERT_TRUE(img->tint.has_value());
            if (!colour) colour = img->tint;
            EXPECT_TRUE(sameColour(img->tint, *colour)) << "one colour per pie";
            // Remains -1 when none of the three colours matches, which the check after the loop
            // reports.
            int known = -1;
            for (int k = 0; k < 3; ++k)
                if (sameColour(img->tint, kThreeColours[k])) known = k;
            EXPECT_GE(known, 0) << "not one of the three colours";
            coloursSeen.insert(known);
        } else {
            EXPECT_FALSE(img->tint.has_value());
        }
    }
}

// Gathers direct children in drawing order, which expectPie relies on to find the base first.
// Called on the activity's group, it passes over pies nested in bubble groups.
std::vector<engine::DisplayObject*> pieImages(engine::Group& g) {
    std::vector<engine::DisplayObject*> out;
    for (auto& c : g.children())
        if (c->name == "pieBase" || c->name == "pieWedge") out.push_back(c.get());
    return out;
}

template <class T>
using Bench = ActivityBench<T, 11>;

// Every slot must hold a proper fraction with a denominator from 2 to 5; the lower bound follows
// from 1 <= n < d.
void expectFourDifferentValues(const FractionBoard& a) {
    for (int s = 1; s <= 4; ++s) {
        Fraction f = a.slotFraction(s);
        EXPECT_GE(f.n, 1);
        EXPECT_LT(f.n, f.d);
        EXPECT_LE(f.d, 5);
        // Starting t at s + 1 compares each pair once and never a slot with itself.
        for (int t = s + 1; t <= 4; ++t) EXPECT_FALSE(sameValue(f, a.slotFraction(t))) << s << " " << t;
    }
    // Numerator and denominator are compared separately, so an answer of 2/4 that was placed as
    // 1/2 fails although the values are equal.
    EXPECT_EQ(a.slotFraction(a.positionOfAnswer).n, a.answerNumerator);
    EXPECT_EQ(a.slotFraction(a.positionOfAnswer).d, a.answerDenominator);
}
}  // namespace

TEST(FractionPies, DecimalsToFractionsDrawsFractionsWithTheirPies) {
    Bench<DecimalsToFractions> b;
    std::set<std::string> asked;
    for (int q = 0; q < 300; ++q) {
        b.ask();
        auto& a = b.a;
        asked.insert(written(a.asked()));
        expectFourDifferentValues(a);
        const std::string decimal = decimalOf(a.asked());
        EXPECT_EQ(texts(*a.group, "questionText"),
                  (std::vector<std::string>{"Which fraction", "is the same as", decimal + "?"}));
        ASSERT_EQ(b.h.phases(), (std::vector<std::string>{"onDecimaltoFraction"}));
        EXPECT_EQ(b.h.appEvents()[0].fields["number"], decimal);
        for (int s = 1; s <= 4; ++s) {
            auto c = kSlots[s - 1];
            EXPECT_EQ(label(*a.group, s), written(a.slotFraction(s)));
            auto* text = a.group->find("bubbleText" + std::to_string(s));
            EXPECT_NEAR(text->x, c.x, 1e-9);
            // The label stands 42.5 above the bubble's centre and the pie 42.5 below it. In slot
            // 1, centred at 230.4, that is 187.9 and 272.9.
            EXPECT_NEAR(text->y, c.y - 42.5, 1e-9);
            EXPECT_EQ(static_cast<engine::Text*>(text)->size, 45);
            auto* pie = dynamic_cast<engine::Group*>(a.group->find("bubblePie" + std::to_string(s)));
            // The cast gives null if the pie is missing or is not a group, and the next line would
            // then read through it.
            ASSERT_NE(pie, nullptr);
            expectPie(pieImages(*pie), a.slotFraction(s), {c.x, c.y + 42.5}, 0.4);
        }
    }
    // The set holds written fractions, so 1/2 and 2/4 count as two of the ten.
    EXPECT_EQ(asked.size(), 10u) << "each of the ten fractions comes";
    EXPECT_EQ(coloursSeen, (std::set<int>{0, 1, 2})) << "each pie draws one of three colours";
}

TEST(FractionPies, TwoQuartersIsAskedAsItselfAndNeverBesideOneHalf) {
    Bench<DecimalsToFractions> b;
    int seen = 0;
    // Stops after five sightings; the limit of 400 questions ends the loop should 2/4 not come.
    for (int q = 0; q < 400 && seen < 5; ++q) {
        b.ask();
        if (b.a.answerNumerator != 2 || b.a.answerDenominator != 4) continue;
        ++seen;
        EXPECT_EQ(texts(*b.a.group, "questionText").back(), "0.50?");
        EXPECT_EQ(label(*b.a.group, b.a.positionOfAnswer), "2/4");
        for (int s = 1; s <= 4; ++s) EXPECT_NE(label(*b.a.group, s), "1/2");
    }
    // Without this the test would pass having checked nothing.
    EXPECT_GT(seen, 0);
}

TEST(FractionPies, FractionsToDecimalsShowsTheFractionAndFourDecimals) {
    Bench<FractionsToDecimals> b;
    for (int q = 0; q < 300; ++q) {
        b.ask();
        auto& a = b.a;
        expectFourDifferentValues(a);
        std::set<std::string> labels;
        for (int s = 1; s <= 4; ++s) {
            labels.insert(label(*a.group, s));
            EXPECT_EQ(label(*a.group, s), decimalOf(a.slotFraction(s)));
            // The bubbles hold plain decimals here; the one pie belongs to the question.
            EXPECT_EQ(a.group->find("bubblePie" + std::to_string(s)), nullptr);
        }
        EXPECT_EQ(labels.size(), 4u);
        EXPECT_EQ(texts(*a.group, "questionText"),
                  (std::vector<std::string>{"Which decimal", "is the same as", written(a.asked()) + "?"}));
        ASSERT_EQ(b.h.phases(), (std::vector<std::string>{"onFractionToDecimal"}));
        auto& f = b.h.appEvents()[0].fields;
        EXPECT_EQ(f["Nume"], a.answerNumerator);
        EXPECT_EQ(f["Dome"], a.answerDenominator);
        // Asks for a JSON integer, since a number such as 3.0 would compare equal above.
        EXPECT_TRUE(f["Nume"].is_number_integer());
        // The question pie lies under the bubbles: drawn before them.
        auto pie = pieImages(*a.group);
        expectPie(pie, a.asked(), {512, 460.8}, 0.7);
        auto& kids = a.group->children();
        auto index = [&](const engine::DisplayObject* o) {
            for (size_t i = 0; i < kids.size(); ++i)
                if (kids[i].get() == o) return i;
            return kids.size();
        };
        // The last piece of the pie is the topmost, so if it lies below the first bubble the rest
        // do too.
        EXPECT_LT(index(pie.back()), index(a.group->find("bubble1")));
    }
}

// The two members send the same two app events in opposite orders, and each order is pinned down.
TEST(FractionPies, RightEventsComeInEachMembersOrder) {
    struct Case {
        std::string phase;
        std::vector<std::string> order;
    };
    for (auto& c : std::vector<Case>{{"newDecimalsToFractions", {"onCorrectAnswer", "onParticleWin"}},
                                     {"newFractionsToDecimals", {"onParticleWin", "onCorrectAnswer"}}}) {
        // A new run for each case, so no events or reports carry over from the one before.
        MathRun m("decimalsFractions");
        auto* a = m.start<FractionBoard>(c.phase);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(m.sceneEvent("text")->fields["text"], "Decimals and Fractions");
        m.advance(2400);
        m.run.h.clearEvents();
        auto pieces = piecesOf(*a->group);
        ASSERT_TRUE(m.tapNamed("bubble" + std::to_string(a->positionOfAnswer)));
        EXPECT_EQ(m.appPhases(), c.order) << c.phase;
        EXPECT_EQ(m.reports(), (std::vector<std::string>{"onCorrectAnswer"}));
        m.expectReports("QVG3-A05-DecimalFraction", "Computation");
        // Enough to pass both the particles and the finish, which is why both counts are checked
        // together.
        m.advance(1520);
        EXPECT_EQ(m.sceneCount("particles"), 1u);
        EXPECT_EQ(m.sceneCount("questionFinished"), 1u);
        expectTornDown(m, a, pieces);
    }
}

TEST(FractionPies, PiesGoWithTheirBubbles) {
    MathRun m("decimalsFractions");
    auto* a = m.start<DecimalsToFractions>("newDecimalsToFractions");
    auto* pie1 = m.run.h.find("bubblePie1");
    EXPECT_EQ(pie1->alpha, 0);
    m.advance(850);
    EXPECT_DOUBLE_EQ(pie1->alpha, 1);
    // 2450 ms in all: the four bubbles stand and can be tapped.
    m.advance(1600);
    int right = a->positionOfAnswer, wrong = right % 4 + 1;
    ASSERT_TRUE(m.tapNamed("bubble" + std::to_string(wrong)));
    m.advance(450);
    auto* fallen = m.run.h.find("bubblePie" + std::to_string(wrong));
    EXPECT_NEAR(fallen->y, 1.2 * 768, 1e-6);
    EXPECT_NEAR(fallen->alpha, 0.3, 1e-6);
    // A tap on the right bubble's pie reaches the bubble.
    auto* rightPie = dynamic_cast<engine::Group*>(m.run.h.find("bubblePie" + std::to_string(right)));
    auto* base = rightPie->find("pieBase");
    // Aims at the pie's own position, 42.5 below the bubble's centre, so a pie that swallowed taps
    // would lose the right answer.
    m.run.h.tap(base->x, base->y);
    EXPECT_EQ(m.reports(), (std::vector<std::string>{"onWrongAnswer", "onCorrectAnswer"}));
    m.advance(520);
    for (int s = 1; s <= 4; ++s) {
        auto* pie = m.run.h.find("bubblePie" + std::to_string(s));
        // The right bubble's pie stays visible like its label, and those of untouched bubbles
        // fade. The wrong one is skipped, having fallen.
        if (s == right) {
            EXPECT_DOUBLE_EQ(pie->alpha, 1);
        } else if (s != wrong) {
            EXPECT_NEAR(pie->alpha, 0, 1e-9);
        }
    }
    EXPECT_DOUBLE_EQ(m.run.h.find("bubbleText" + std::to_string(right))->alpha, 1);
}
