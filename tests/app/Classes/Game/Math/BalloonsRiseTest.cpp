// The balloons of the multiplication and division questions as they are drawn: all seven rise
// together from below the stage, with their numbers, to two rows whose height depends on the
// subject; and the picture of a standing question.
#include "Classes/Game/Math/Balloons.h"
#include "MathRun.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
constexpr double W = 1024, H = 768;
constexpr double kFrame = 1000.0 / 60.0;

struct Member {
    const char* subject;
    const char* phase;
    double upperY, lowerY;  // of the two rows, in stage units
    double numberSize;
    double endScale;  // of the right balloon at the end
};
const std::vector<Member> kMembers = {{"multiply", "newMultiply", 403.2, 576, 60, 1.6},
                                      {"divide", "newDivide", 345.6, 537.6, 50, 1.2}};

// Where slot i (1 to 7) stands once the balloons have risen.
engine::Point standing(const Member& m, int i) {
    const double xs[7] = {174.08, 399.36, 624.64, 849.92, 286.72, 522.24, 757.76};
    return {xs[i - 1], i <= 4 ? m.upperY : m.lowerY};
}
}  // namespace

TEST(BalloonsRise, SevenBalloonsRiseFromOnePointToTheirRows) {
    for (auto& m : kMembers) {
        SCOPED_TRACE(m.subject);
        MathRun run(m.subject);
        auto* a = run.start<Classes::Game::Math::Balloons>(m.phase);
        ASSERT_NE(a, nullptr);
        std::vector<engine::DisplayObject*> balloons, labels;
        for (int i = 1; i <= 7; ++i) {
            auto* b = run.run.h.find("balloon" + std::to_string(i));
            auto* t = dynamic_cast<engine::Text*>(run.run.h.find("balloonText" + std::to_string(i)));
            ASSERT_TRUE(b && t);
            balloons.push_back(b);
            labels.push_back(t);
            // Drawn below the stage, all at one point, with the number of its slot.
            EXPECT_EQ(b->x, 0.5 * W);
            EXPECT_EQ(b->y, 1.2 * H);
            EXPECT_EQ(t->x, b->x);
            EXPECT_EQ(t->y, b->y);
            auto* img = dynamic_cast<engine::Image*>(b);
            ASSERT_NE(img, nullptr);
            EXPECT_EQ(img->path, "images/objects/bubble4.png");
            EXPECT_EQ(img->width(), 200);
            EXPECT_EQ(img->height(), 200);
            EXPECT_EQ(t->text, std::to_string(a->choices[i - 1]));
            EXPECT_EQ(t->font, "GROBOLD");
            EXPECT_EQ(t->size, m.numberSize);
            EXPECT_NEAR(t->fill.r, 1, 1e-3);
            EXPECT_NEAR(t->fill.g, 105 / 255.0, 1e-3);
            EXPECT_NEAR(t->fill.b, 180 / 255.0, 1e-3);
        }
        // Quadratic ease-in over 800 ms: a quarter of the way at 400 ms, all the way at 800.
        run.advance(400);
        for (int i = 1; i <= 7; ++i) {
            SCOPED_TRACE(i);
            auto to = standing(m, i);
            // One frame either way around the half-way point moves the eased progress by about 2 %.
            const double slack = 0.03;
            EXPECT_NEAR(balloons[i - 1]->x, 0.5 * W + (to.x - 0.5 * W) * 0.25, std::abs(to.x - 0.5 * W) * slack + 1e-6);
            EXPECT_NEAR(balloons[i - 1]->y, 1.2 * H + (to.y - 1.2 * H) * 0.25, std::abs(to.y - 1.2 * H) * slack);
            EXPECT_GT(balloons[i - 1]->y, H * 0.9) << "still low: the rise starts slowly";
            EXPECT_EQ(labels[i - 1]->x, balloons[i - 1]->x);
            EXPECT_EQ(labels[i - 1]->y, balloons[i - 1]->y);
        }
        run.advance(400 + kFrame);
        for (int i = 1; i <= 7; ++i) {
            SCOPED_TRACE(i);
            auto to = standing(m, i);
            EXPECT_NEAR(balloons[i - 1]->x, to.x, 1e-6);
            EXPECT_NEAR(balloons[i - 1]->y, to.y, 1e-6);
            EXPECT_NEAR(labels[i - 1]->x, to.x, 1e-6);
            EXPECT_NEAR(labels[i - 1]->y, to.y, 1e-6);
        }
        // The rows are evenly spread and centred on the stage.
        EXPECT_NEAR(standing(m, 1).x + standing(m, 4).x, W, 1e-6);
        EXPECT_NEAR(standing(m, 5).x + standing(m, 7).x, W * 1.02, 1e-6);
    }
}

TEST(BalloonsRise, AWrongBalloonDropsAndTheRightOneEndsInTheMiddle) {
    for (auto& m : kMembers) {
        SCOPED_TRACE(m.subject);
        MathRun run(m.subject);
        auto* a = run.start<Classes::Game::Math::Balloons>(m.phase);
        ASSERT_NE(a, nullptr);
        run.advance(850);  // all seven stand
        auto balloon = [&](int i) { return run.run.h.find("balloon" + std::to_string(i)); };
        auto label = [&](int i) { return run.run.h.find("balloonText" + std::to_string(i)); };
        const int right = a->positionOfAnswer, wrong = right % 7 + 1;
        const auto from = standing(m, wrong);

        // The wrong drop: down to 1.2 H in 400 ms, slow at first (exponential ease-in), fading
        // to 0.3 in a straight line; x stays.
        ASSERT_TRUE(run.tapNamed("balloon" + std::to_string(wrong)));
        run.advance(200);
        for (auto* o : {balloon(wrong), label(wrong)}) {
            EXPECT_LT(o->y, from.y + 0.1 * (921.6 - from.y)) << "still near its place half-way";
            EXPECT_NEAR(o->alpha, 0.65, 0.03);
            EXPECT_NEAR(o->x, from.x, 1e-6);
        }
        run.advance(220);
        for (auto* o : {balloon(wrong), label(wrong)}) {
            EXPECT_NEAR(o->y, 921.6, 1e-6);
            EXPECT_NEAR(o->alpha, 0.3, 1e-6);
            EXPECT_NEAR(o->x, from.x, 1e-6);
        }

        // The finale: in 500 ms (quadratic ease-in) the right balloon goes to (0.5 W, 0.525 H)
        // at the member's end scale, its number with it at 1.3; the others leave downwards.
        run.scene.clear();
        ASSERT_TRUE(run.tapNamed("balloon" + std::to_string(right)));
        ASSERT_EQ(run.sceneCount("particles"), 1u);
        EXPECT_DOUBLE_EQ(run.sceneEvent("particles")->fields["x"].get<double>(), 512);
        EXPECT_DOUBLE_EQ(run.sceneEvent("particles")->fields["y"].get<double>(), 384);
        const auto start = standing(m, right);
        run.advance(250);
        EXPECT_NEAR(balloon(right)->x, start.x + (512 - start.x) * 0.25, std::abs(512 - start.x) * 0.03 + 1e-6);
        EXPECT_NEAR(balloon(right)->xScale, 1 + (m.endScale - 1) * 0.25, 0.03);
        run.advance(250 + kFrame);
        EXPECT_NEAR(balloon(right)->x, 512, 1e-6);
        EXPECT_NEAR(balloon(right)->y, 403.2, 1e-6);
        EXPECT_NEAR(balloon(right)->xScale, m.endScale, 1e-9);
        EXPECT_NEAR(balloon(right)->yScale, m.endScale, 1e-9);
        EXPECT_DOUBLE_EQ(balloon(right)->alpha, 1);
        EXPECT_NEAR(label(right)->x, 512, 1e-6);
        EXPECT_NEAR(label(right)->y, 403.2, 1e-6);
        EXPECT_NEAR(label(right)->xScale, 1.3, 1e-9);
        EXPECT_DOUBLE_EQ(label(right)->alpha, 1);
        for (int i = 1; i <= 7; ++i) {
            if (i == right || i == wrong) continue;
            SCOPED_TRACE(i);
            EXPECT_NEAR(balloon(i)->x, 512, 1e-6);
            EXPECT_NEAR(balloon(i)->y, 921.6, 1e-6);
            EXPECT_NEAR(balloon(i)->alpha, 0, 1e-9);
            EXPECT_NEAR(label(i)->x, standing(m, i).x, 1e-6) << "a number keeps its x";
            EXPECT_NEAR(label(i)->y, 921.6, 1e-6);
            EXPECT_NEAR(label(i)->alpha, 0, 1e-9);
        }
    }
}

TEST(BalloonsRise, ARisingBalloonAlreadyTakesATap) {
    MathRun run("divide");
    auto* a = run.start<Classes::Game::Math::Balloons>("newDivide");
    ASSERT_NE(a, nullptr);
    run.advance(600);  // on their way up
    auto* right = run.run.h.find("balloon" + std::to_string(a->positionOfAnswer));
    ASSERT_NE(right, nullptr);
    ASSERT_GT(right->y, a->positionOfAnswer <= 4 ? 0.45 * H : 0.7 * H);
    run.run.h.tap(right->x, right->y);
    EXPECT_EQ(run.reports(), std::vector<std::string>{"onCorrectAnswer"});
}

TEST(BalloonsPicture, AStandingQuestionShowsItsBalloons) {
    MathRun run("multiply");
    auto* a = run.start<Classes::Game::Math::Balloons>("newMultiply");
    ASSERT_NE(a, nullptr);
    run.advance(900);
    TempDir dir;
    auto file = shotPath(dir.path(), "multiply-balloons.png");
    ASSERT_TRUE(run.run.h.engine().renderToPNG(file));
    Picture pic(file);
    ASSERT_TRUE(pic.ok());
    const double s = pic.width() / W;
    // Each balloon's middle carries its pink number: pink pixels around every standing centre,
    // none on the sand below the lower row.
    auto pink = [](SDL_Color c) { return c.r > 200 && c.g > 70 && c.g < 140 && c.b > 140 && c.b < 215; };
    auto pinkAround = [&](double x, double y, double half) {
        return pic.count(static_cast<int>((x - half) * s), static_cast<int>((y - 35) * s),
                         static_cast<int>((x + half) * s), static_cast<int>((y + 35) * s), pink);
    };
    for (int i = 1; i <= 7; ++i) {
        SCOPED_TRACE(i);
        auto at = standing(kMembers[0], i);
        EXPECT_GT(pinkAround(at.x, at.y, 90), 40) << "number " << a->choices[i - 1];
    }
    EXPECT_EQ(pinkAround(512, 715, 250), 0);
    // The question's black text stands above the balloons.
    auto dark = [](SDL_Color c) { return c.r < 50 && c.g < 50 && c.b < 50; };
    EXPECT_GT(pic.count(static_cast<int>(150 * s), static_cast<int>(130 * s), static_cast<int>(874 * s),
                        static_cast<int>(280 * s), dark),
              500);
}
