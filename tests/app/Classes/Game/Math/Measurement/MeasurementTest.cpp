/*
 * Puts the two thermometer activities and the beaker activity through their questions and checks
 * what is drawn, asked and reported. The tests that look at many questions build an activity on a
 * bus and layer of their own, then repeat one cycle: leave the scene, dispatch the phase that asks
 * a question, read the public fields and the drawn pieces. The tests about taps use a MathRun,
 * which plays the activity in its scene, so that taps, virtual time and the reports that follow
 * can be checked in order. Amounts of water are whole hundredths of a cup throughout, so 150
 * stands for 1.5 cups.
 */
#include "Classes/Game/Math/Hundredths.h"
#include "Classes/Game/Math/Measurement/Celsius.h"
#include "Classes/Game/Math/Measurement/Fahrenheit.h"
#include "Classes/Game/Math/Measurement/Volume.h"
#include "app/Classes/Game/Math/MathRun.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>

using namespace Classes::Game::Math;
using namespace Classes::Game::Math::Measurement;

TEST(Thermometers, ThreeDifferentReadingsOfTheScaleWithColumnsFromTheTable) {
    struct Case {
        std::string phase, words, temp, image;
        // Reading and column height of each of the 20 rows; the drawn column is 1.5 taller.
        std::map<int, double> heights;
        // Builds the activity of the row. It takes the app as an argument because the app is made
        // afresh inside the loop, after the table.
        std::function<std::unique_ptr<Thermometers>(App&)> make;
    };
    for (auto& c : std::vector<Case>{
             {"newCelsius", " degrees Celsius?", "celcius", "images/gamescreen/thermometer_c.png",
              {{-35, 15}, {-30, 29}, {-25, 43}, {-20, 58}, {-15, 73}, {-10, 87}, {-5, 102}, {0, 117}, {5, 132},
               {10, 147}, {15, 162}, {20, 178}, {25, 193}, {30, 208}, {35, 223}, {40, 240}, {45, 251}, {50, 269},
               {55, 284}, {60, 299}},
              [](App& a) { return std::make_unique<Celsius>(a); }},
             {"newFahrenheit", " degrees Fahrenheit?", "fahrenheit", "images/gamescreen/thermometer_f.png",
              {{-50, 15}, {-40, 29}, {-30, 43}, {-20, 58}, {-10, 73}, {0, 87}, {10, 103}, {20, 117}, {30, 131},
               {40, 148}, {50, 161}, {60, 178}, {70, 193}, {80, 208}, {90, 223}, {100, 237}, {110, 252}, {120, 269},
               {130, 284}, {140, 299}},
              [](App& a) { return std::make_unique<Fahrenheit>(a); }}}) {
        SCOPED_TRACE(c.phase);
        // The fixed seed makes the 300 draws repeat from run to run, so the coverage checks after
        // the loop cannot pass one time and fail the next.
        HeadlessApp h{HeadlessOptions{.seed = 9}};
        engine::Group layer;
        engine::Bus bus;
        auto a = c.make(h.app());
        // The activity is handed the addresses of the bus and the layer. Both are declared before
        // it, so they are destroyed after it.
        a->init({.scene = &bus, .disp = &layer});
        ASSERT_EQ(c.heights.size(), 20u);
        std::set<int> asked, places;
        for (int q = 0; q < 300; ++q) {
            // Takes down the previous question, so that the searches by name below find the pieces
            // of one question. On the first pass nothing has been asked yet, and the call must
            // cope with that too.
            a->leaveScene();
            h.clearEvents();
            bus.dispatch("onGameState", c.phase);
            asked.insert(a->answer);
            places.insert(a->positionOfAnswer);
            ASSERT_TRUE(c.heights.count(a->answer)) << a->answer;
            // randomNum counts the rows from 1 in ascending order, which is the order a std::map
            // iterates in. In Celsius 1 gives -35 and 8 gives 0.
            EXPECT_EQ(a->answer, std::next(c.heights.begin(), a->randomNum - 1)->first);
            // A set drops duplicates, so a size of 3 means that no two thermometers show the same
            // reading.
            std::set<int> distinct(a->choices.begin(), a->choices.end());
            EXPECT_EQ(distinct.size(), 3u);
            EXPECT_EQ(a->choices[a->positionOfAnswer - 1], a->answer);
            EXPECT_EQ(texts(*a->group, "questionText"),
                      (std::vector<std::string>{"Which thermometer reads", std::to_string(a->answer) + c.words}));
            for (int i = 1; i <= 3; ++i) {
                auto* img = static_cast<engine::Image*>(a->group->find("thermometer" + std::to_string(i)));
                auto* col = static_cast<engine::Rect*>(a->group->find("column" + std::to_string(i)));
                EXPECT_EQ(img->path, c.image);
                // The centres stand at the quarters of the 1024 wide screen: 256, 512 and 768.
                EXPECT_DOUBLE_EQ(img->x, 0.25 * i * 1024);
                EXPECT_DOUBLE_EQ(img->y, 0.575 * 768);
                // Size times scale is the size on screen, so the check holds whatever size the
                // picture was created with.
                EXPECT_DOUBLE_EQ(img->w * img->xScale, 202.5);
                EXPECT_DOUBLE_EQ(img->h * img->yScale, 405);
                // The offsets are fractions of the drawn thermometer: 0.255 of its width to the
                // left, 0.335 of its height down, and a column 0.18 of its width across. If the
                // thermometer's size changes, these three numbers change with it.
                EXPECT_NEAR(col->x, img->x - 51.6375, 1e-9);
                EXPECT_NEAR(col->y, img->y + 135.675, 1e-9);
                EXPECT_NEAR(col->w, 36.45, 1e-9);
                // Stops with the reading named in the message; without it, at() below would throw
                // for a reading outside the table.
                ASSERT_TRUE(c.heights.count(a->choices[i - 1])) << a->choices[i - 1];
                EXPECT_DOUBLE_EQ(col->h, c.heights.at(a->choices[i - 1]) + 1.5) << a->choices[i - 1];
                // Anchored at its foot, the column keeps one y for every reading and only its
                // height differs: 0 degrees Celsius is 118.5 tall.
                EXPECT_EQ(col->anchorY, 1);
            }
            // Both scales report under this one phase, and the temp field tells them apart. It is
            // an ASSERT because the next lines index the first event.
            ASSERT_EQ(h.phases(), std::vector<std::string>{"onFahrenheit"});
            EXPECT_EQ(h.appEvents()[0].fields["temp"], c.temp);
            EXPECT_EQ(h.appEvents()[0].fields["number"], a->answer);
        }
        // With 300 questions over 20 rows each row comes up about 15 times on average, so a row
        // that is never asked shows up here.
        EXPECT_EQ(asked.size(), 20u);
        EXPECT_TRUE(asked.count(0));
        EXPECT_EQ(places, (std::set<int>{1, 2, 3}));
    }
}

// Asks until the lowest Celsius reading comes up and returns at once when it does. The failure at
// the end is reached only if 200 questions pass without it, so the test cannot pass without having
// seen the line.
TEST(Thermometers, ANegativeReadingIsWrittenWithAMinusSign) {
    HeadlessApp h;
    engine::Group layer;
    engine::Bus bus;
    Celsius a(h.app());
    a.init({.scene = &bus, .disp = &layer});
    for (int q = 0; q < 200; ++q) {
        a.leaveScene();
        bus.dispatch("onGameState", "newCelsius");
        if (a.answer == -35) {
            EXPECT_EQ(texts(*a.group, "questionText")[1], "-35 degrees Celsius?");
            return;
        }
    }
    ADD_FAILURE() << "-35 was never asked";
}

TEST(Thermometers, WrongTapsDropAndVanishTheRightOneBurstsAtTheTap) {
    MathRun m("measurement");
    auto* a = m.start<Thermometers>("newFahrenheit");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(m.sceneEvent("text")->fields["text"], "Tap the correct answer");
    m.run.h.clearEvents();
    // Positions run from 1 to 3, and this picks the next one round: 1 gives 2, 2 gives 3, 3 gives
    // 1. It can never be the right one.
    int right = a->positionOfAnswer, wrong = right % 3 + 1;
    auto* img = m.run.h.find("thermometer" + std::to_string(wrong));
    auto* col = m.run.h.find("column" + std::to_string(wrong));
    ASSERT_TRUE(m.tapNamed("column" + std::to_string(wrong)));  // a tap on the column reaches the thermometer
    m.advance(450);
    // 1.2 times the screen height is 921.6, below the bottom edge at 768. Picture and column must
    // both arrive there, as they are separate pieces.
    EXPECT_NEAR(img->y, 1.2 * 768, 1e-6);
    EXPECT_NEAR(col->y, 1.2 * 768, 1e-6);
    EXPECT_EQ(img->alpha, 0);
    EXPECT_EQ(col->alpha, 0);
    // Collected while the question still stands, for the teardown check at the end.
    auto pieces = piecesOf(*a->group);
    auto* good = m.run.h.find("thermometer" + std::to_string(right));
    double gy = good->y;
    // The tap is off the centre on purpose of the check below: the burst takes its x from the tap,
    // while its y is 384, half the screen height, and not the tap's 341.6.
    m.run.h.tap(good->x + 30, good->y - 100);
    // Once the right answer is in, further taps on all three must add nothing; the lists below
    // still hold one wrong and one right report.
    for (int i = 1; i <= 3; ++i) m.tapNamed("thermometer" + std::to_string(i));
    EXPECT_EQ(m.appPhases(), (std::vector<std::string>{"onWrongAnswer", "onCorrectAnswer"}));
    EXPECT_EQ(m.reports(), (std::vector<std::string>{"onWrongAnswer", "onCorrectAnswer"}));
    m.expectReports("QVG3-A11-Fahrenhiet", "Measurement");
    ASSERT_EQ(m.sceneCount("particles"), 1u);
    EXPECT_DOUBLE_EQ(m.sceneEvent("particles")->fields["x"].get<double>(), good->x + 30);
    EXPECT_DOUBLE_EQ(m.sceneEvent("particles")->fields["y"].get<double>(), 384);
    // The two advances bracket the finish: nothing after 2480 ms, exactly one questionFinished by
    // 2520 ms.
    m.advance(2480);
    EXPECT_EQ(good->y, gy) << "the right thermometer does not move";
    EXPECT_EQ(m.sceneCount("questionFinished"), 0u);
    m.advance(40);
    EXPECT_EQ(m.sceneCount("questionFinished"), 1u);
    expectTornDown(m, a, pieces);
}

// Home is pressed 1000 ms into the wait that follows a right answer. The 3000 ms after it run well
// past the moment the question would have finished, so a timer left running would show itself as a
// questionFinished event.
TEST(Thermometers, HomeWithinTheFinishCancelsIt) {
    MathRun m("measurement");
    auto* a = m.start<Thermometers>("newCelsius");
    ASSERT_TRUE(m.tapNamed("thermometer" + std::to_string(a->positionOfAnswer)));
    m.expectReports("QVG3-A12-Celsius", "Measurement");
    auto pieces = piecesOf(*a->group);
    m.advance(1000);
    m.bus().dispatch("onGameState", "homeBtn");
    m.advance(3000);
    EXPECT_EQ(m.sceneCount("questionFinished"), 0u);
    expectTornDown(m, a, pieces);
}

namespace {
// The beakers' centres, two by two: (0.3 W, 0.4 H), (0.7 W, 0.4 H), (0.3 W, 0.7 H), (0.7 W, 0.7 H).
const engine::Point kBeakers[4] = {{307.2, 307.2}, {716.8, 307.2}, {307.2, 537.6}, {716.8, 537.6}};
// The water's drawn top edge from the beaker's centre, by amount.
const std::map<int, double> kWaterTops = {{500, -55.3}, {450, -37.8}, {400, -23.8}, {350, -6.3}, {300, 9.8},
                                          {250, 25.9},  {200, 42.7},  {150, 58.1},  {100, 75.6}, {50, 98.7}};
}  // namespace

// Repeats the question 300 times from a fixed seed and checks each one against the beaker centres
// and the water table. Choices are multiples of 50 from 50 to 500, which makes ten amounts, and
// the answer's position stays within 1 to 3.
TEST(Volume, FourDifferentAmountsTheAnswerNeverInTheFourthBeaker) {
    HeadlessApp h{HeadlessOptions{.seed = 13}};
    engine::Group layer;
    engine::Bus bus;
    Volume a(h.app());
    a.init({.scene = &bus, .disp = &layer});
    std::set<int> asked, places;
    for (int q = 0; q < 300; ++q) {
        a.leaveScene();
        h.clearEvents();
        bus.dispatch("onGameState", "newVolume");
        asked.insert(a.answer);
        places.insert(a.positionOfAnswer);
        std::set<int> distinct(a.choices.begin(), a.choices.end());
        EXPECT_EQ(distinct.size(), 4u);
        for (int v : a.choices) {
            EXPECT_EQ(v % 50, 0);
            EXPECT_GE(v, 50);
            EXPECT_LE(v, 500);
        }
        EXPECT_EQ(a.choices[a.positionOfAnswer - 1], a.answer);
        EXPECT_NE(a.choices[3], a.answer);
        // Turns the hundredths into the words of the question. Only exactly 100 takes the
        // singular; 50 is "0.5 cups".
        const std::string cups = writeHundredths(a.answer);
        EXPECT_EQ(texts(*a.group, "questionText"),
                  std::vector<std::string>{"Which beaker has " + cups + (a.answer == 100 ? " cup" : " cups") + " of water?"});
        ASSERT_EQ(h.phases(), std::vector<std::string>{"onVolume"});
        // The event carries cups, not hundredths: 250 is reported as 2.5.
        EXPECT_DOUBLE_EQ(h.appEvents()[0].fields["number"].get<double>(), a.answer / 100.0);
        ASSERT_EQ(a.beakerGroup.size(), 4u);
        for (int i = 1; i <= 4; ++i) {
            auto& g = *a.beakerGroup[i - 1];
            auto c = kBeakers[i - 1];
            auto* front = static_cast<engine::Image*>(g.find("beakerFront" + std::to_string(i)));
            // The picture sits inside its beaker's group, so its own x and y are not screen
            // positions. Converting its origin gives the centre on screen.
            auto at = front->localToContent(0, 0);
            EXPECT_NEAR(at.x, c.x, 1e-9);
            EXPECT_NEAR(at.y, c.y, 1e-9);
            EXPECT_DOUBLE_EQ(front->w * front->xScale, 168);
            EXPECT_NEAR(front->h * front->yScale, 201.6, 1e-9);
            // The water's top edge on screen, from the level table.
            auto* water = g.find("water");
            // 144 is half of 288, the height before the beaker's scale of 0.7 (0.7 * 288 = 201.6),
            // so this point is the middle of the water's top edge.
            auto top = water->localToContent(0, -144);
            EXPECT_NEAR(top.y - c.y, kWaterTops.at(a.choices[i - 1]), 0.05) << a.choices[i - 1];
            auto numbers = texts(g, "scaleNumber");
            EXPECT_EQ(numbers, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
            // Nine ticks serve ten amounts: they run from 5 cups down to 1 in half cups, and 50
            // has no tick of its own.
            EXPECT_EQ(g.findAll("tick").size(), 9u);
        }
    }
    EXPECT_EQ(asked.size(), 10u);
    EXPECT_EQ(places, (std::set<int>{1, 2, 3}));
}

TEST(Volume, WaterTopsMeetTheirTicks) {
    // Drawn water tops from the level table; 1 to 5 cups lie a little above their tick.
    struct Case {
        int amount;
        double top;
    };
    const double h = 201.6;
    for (auto [amount, waterTop] : kWaterTops) {
        const Case c{amount, waterTop};
        // The drop is measured down from the full picture in unscaled units, then scaled. For 500
        // the top of -55.3 means a drop of 65, as 0.7 * (65 - 144) = -55.3.
        double top = 0.7 * (Volume::waterDrop(c.amount) - 144);
        EXPECT_NEAR(top, c.top, 0.05) << c.amount;
        if (c.amount >= 100) {
            int i = 11 - c.amount / 50;  // tick i marks (11 - i) / 2 cups
            // Ticks are 0.08 of the beaker's height apart. For 300, i is 5 and the tick lies at
            // 0.06 * 201.6 = 12.1; the water's top is at 9.8, a gap of 2.3 and inside the limits
            // below.
            double tick = (0.08 * i - 0.34) * h;
            EXPECT_GT(tick - top, 0.9) << c.amount;
            EXPECT_LT(tick - top, 3.7) << c.amount;
        }
    }
}

// The amount cannot be chosen from outside, so each row asks until its amount is drawn, compares
// the line once and stops. The seen flag makes a row fail if its amount never came up.
TEST(Volume, ACupIsSingularAndWholeCupsHaveNoPoint) {
    struct Case {
        int amount;
        const char* line;
    };
    for (auto& c : std::vector<Case>{{50, "Which beaker has 0.5 cups of water?"},
                                     {100, "Which beaker has 1 cup of water?"},
                                     {150, "Which beaker has 1.5 cups of water?"},
                                     {500, "Which beaker has 5 cups of water?"}}) {
        HeadlessApp h;
        engine::Group layer;
        engine::Bus bus;
        Volume a(h.app());
        a.init({.scene = &bus, .disp = &layer});
        bool seen = false;
        for (int q = 0; q < 300 && !seen; ++q) {
            a.leaveScene();
            bus.dispatch("onGameState", "newVolume");
            if (a.answer != c.amount) continue;
            seen = true;
            EXPECT_EQ(texts(*a.group, "questionText"), std::vector<std::string>{c.line});
        }
        EXPECT_TRUE(seen) << c.amount;
    }
}

TEST(Volume, WrongBeakersFallTheRightOneFinishesAfter2500) {
    MathRun m("measurement");
    auto* a = m.start<Volume>("newVolume");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(m.sceneEvent("text")->fields["text"], "Tap the correct answer");
    // The answer is never placed in the fourth beaker, so 4 is a wrong choice whatever was drawn.
    int right = a->positionOfAnswer, wrong = 4;
    // A handle of the test's own, so that the beaker can still be read after it has fallen.
    auto beaker = a->beakerGroup[wrong - 1];
    auto c4 = kBeakers[wrong - 1];
    m.run.h.tap(c4.x + 20, c4.y - 60);  // on the scale's numbers: reaches the front picture
    m.advance(450);
    EXPECT_NEAR(beaker->y, 1.2 * 768, 1e-6);
    // A wrong beaker fades to 0.3, where a wrong thermometer fades out entirely.
    EXPECT_NEAR(beaker->alpha, 0.3, 1e-6);
    auto pieces = piecesOf(*a->group);
    auto c = kBeakers[right - 1];
    m.run.h.tap(c.x, c.y);
    // Taps all four places again after the right answer; none of them may add a report or a second
    // burst.
    for (auto p : kBeakers) m.run.h.tap(p.x, p.y);
    EXPECT_EQ(m.reports(), (std::vector<std::string>{"onWrongAnswer", "onCorrectAnswer"}));
    m.expectReports("QVG3-A09-Volume", "Measurement");
    ASSERT_EQ(m.sceneCount("particles"), 1u);
    EXPECT_NEAR(m.sceneEvent("particles")->fields["x"].get<double>(), c.x, 1e-9);
    EXPECT_NEAR(m.sceneEvent("particles")->fields["y"].get<double>(), c.y, 1e-9);
    m.advance(2480);
    EXPECT_EQ(m.sceneCount("questionFinished"), 0u);
    m.advance(40);
    EXPECT_EQ(m.sceneCount("questionFinished"), 1u);
    // Lets go of the test's own handle first, which would otherwise keep the fallen beaker alive
    // during the teardown check.
    beaker.reset();
    expectTornDown(m, a, pieces);
}
