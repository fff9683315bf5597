/*
 * Checks the star and confetti bursts from their events, the flight that moves their pieces, and
 * how they behave in a running game. Both components share one BurstWorld, whose gravity a burst
 * can change for the other. Stars hang directly on the stage and so outlive the scene that asked
 * for them, while confetti belongs to its component's group. Most tests send an event, advance the
 * virtual clock past the one second life and compare what is on the stage before and after.
 */
#include "Classes/Game/Particles.h"
#include "Classes/Game/Particles2.h"
#include "engine/display/Sprite.h"
#include "support/GameRun.h"
#include "support/HeadlessApp.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

namespace {

using Classes::Game::BurstWorld;
using Classes::Game::Particles;
using Classes::Game::Particles2;

// Both burst components on a scene bus of their own, sharing one world.
struct BurstRig {
    // Members are built in the order written and destroyed in reverse. The app must come first and
    // the world before the two components, which receive both in their initialisers.
    HeadlessApp h;
    engine::Bus bus{"scene"};
    engine::GroupPtr layer = engine::newGroup(&h.engine().stage(), "frontLayer");
    std::shared_ptr<BurstWorld> world = std::make_shared<BurstWorld>();
    Particles stars{h.app(), world};
    Particles2 confetti{h.app(), world};
    BurstRig() {
        stars.init({.scene = &bus, .disp = layer.get()});
        confetti.init({.scene = &bus, .disp = layer.get()});
    }
    void send(const std::string& phase, engine::Json f) { bus.dispatch("onGameState", phase, std::move(f)); }
    // Finds pieces anywhere under the stage, in groups as well. The cast is unchecked, so only
    // names given to images may be passed.
    std::vector<engine::Image*> pieces(const std::string& name) {
        std::vector<engine::Image*> out;
        for (auto* o : h.engine().stage().findAll(name)) out.push_back(static_cast<engine::Image*>(o));
        return out;
    }
};

TEST(Particles, AStarBurstSpreadsFromItsPointAndRemovesAllItMade) {
    BurstRig rig;
    // Compared again at the end, so that any helper object left behind by the burst is noticed
    // too, not only the stars.
    size_t before = rig.h.engine().stage().numChildren();
    rig.send("particles", {{"x", 512}, {"y", 384}});
    auto stars = rig.pieces("star");
    ASSERT_EQ(stars.size(), 76u);
    for (auto* s : stars) {
        EXPECT_EQ(s->parent(), &rig.h.engine().stage());  // above every layer
        // Pieces start 10 right of and 10 below the point in the event: 512 becomes 522, 384
        // becomes 394.
        EXPECT_DOUBLE_EQ(s->x, 522);
        EXPECT_DOUBLE_EQ(s->y, 394);
        EXPECT_GE(s->w, 20);
        EXPECT_LE(s->w, 65);
        EXPECT_EQ(s->w, s->h);
        ASSERT_TRUE(s->tint.has_value());
        EXPECT_FLOAT_EQ(s->tint->a, 1);
        // Each channel a whole number from 1 to 255, over 255.
        for (float c : {s->tint->r, s->tint->g, s->tint->b}) {
            EXPECT_NEAR(c * 255, std::round(c * 255), 1e-3);
            EXPECT_GE(std::round(c * 255), 1);
            EXPECT_LE(std::round(c * 255), 255);
        }
    }
    rig.h.advance(400);
    double spread = 0;
    // Takes the star that has gone furthest, adding its distances across and down.
    for (auto* s : rig.pieces("star")) spread = std::max(spread, std::abs(s->x - 522) + std::abs(s->y - 394));
    EXPECT_GT(spread, 100);
    // A new world has gravity, as the flight test shows at its end; the star burst has set it to
    // zero for its pieces to fly straight.
    EXPECT_DOUBLE_EQ(rig.world->gravityX, 0);
    EXPECT_DOUBLE_EQ(rig.world->gravityY, 0);
    // 1100 ms in all, just past the second that a burst lasts.
    rig.h.advance(700);
    EXPECT_TRUE(rig.pieces("star").empty());
    EXPECT_EQ(rig.h.engine().stage().numChildren(), before);
}

TEST(Particles, HalfSizeAndColouredBursts) {
    BurstRig rig;
    rig.send("particlesTwo", {{"x", 100}, {"y", 100}});
    for (auto* s : rig.pieces("star")) EXPECT_DOUBLE_EQ(s->xScale, 0.5);
    // Lets the first burst die out, since both use the name "star" and the count of 76 below must
    // hold the second alone.
    rig.h.advance(1100);
    rig.send("particlesThree", {{"x", 100}, {"y", 100}, {"r", 1}, {"g", 0.5}, {"b", 0}});
    auto stars = rig.pieces("star");
    ASSERT_EQ(stars.size(), 76u);
    for (auto* s : stars) {
        EXPECT_DOUBLE_EQ(s->xScale, 0.5);
        EXPECT_FLOAT_EQ(s->tint->g, 0.5f);
        // Only the range is checked for alpha, which may differ from star to star.
        EXPECT_GT(s->alpha, 0);
        EXPECT_LE(s->alpha, 1);
    }
}

TEST(Particles, ConfettiSoundsFallsAndGoesWithItsGroup) {
    BurstRig rig;
    // Drops the events of the start, so the list below holds what the burst itself sent.
    rig.h.clearEvents();
    rig.send("particles2", {{"x", 300}, {"y", 200}});
    EXPECT_EQ(rig.h.phases(), (std::vector<std::string>{"onParticleWin"}));
    auto pieces = rig.pieces("confetti");
    ASSERT_EQ(pieces.size(), 76u);
    // The twelve confetti colours, each of 255.
    const int colours[12][3] = {{252, 13, 27},  {253, 127, 35}, {255, 253, 56}, {132, 253, 49},
                                {41, 253, 47},  {42, 253, 133}, {45, 255, 254}, {23, 131, 251},
                                {11, 36, 251},  {127, 37, 251}, {252, 40, 252}, {252, 22, 128}};
    std::set<int> used;
    for (auto* p : pieces) {
        EXPECT_EQ(p->parent(), rig.confetti.group.get());
        EXPECT_GE(p->w, 10);
        EXPECT_LE(p->w, 45);
        EXPECT_DOUBLE_EQ(p->x, 310);
        EXPECT_DOUBLE_EQ(p->y, 210);
        ASSERT_TRUE(p->tint.has_value());
        // Stays -1 if the tint matches none of the twelve colours, which the check after the loop
        // reports with the tint's own channels.
        int which = -1;
        for (int k = 0; k < 12; ++k)
            if (std::abs(p->tint->r * 255 - colours[k][0]) < 1e-3 && std::abs(p->tint->g * 255 - colours[k][1]) < 1e-3 &&
                std::abs(p->tint->b * 255 - colours[k][2]) < 1e-3)
                which = k;
        EXPECT_GE(which, 0) << p->tint->r * 255 << "," << p->tint->g * 255 << "," << p->tint->b * 255;
        EXPECT_FLOAT_EQ(p->tint->a, 1);
        used.insert(which);
    }
    // 76 pieces over twelve colours leave ample room for eight, while a pick stuck on a few
    // colours would fail.
    EXPECT_GE(used.size(), 8u) << "picked among all twelve";
    rig.h.advance(1100);
    EXPECT_TRUE(rig.pieces("confetti").empty());
}

TEST(Particles, AStarBurstKeepsPlayingAfterTheSceneIsLeft) {
    GameRun run;
    run.enter("multiply");
    ASSERT_NE(run.scene(), nullptr);
    run.scene()->bus.dispatch("onGameState", "particles", {{"x", 512}, {"y", 384}});
    ASSERT_TRUE(run.h.tapNamed("homeBtn"));
    // Long enough to reach the menu, yet within the burst's second, so the stars must outlast the
    // scene that started them.
    run.h.advance(600);
    EXPECT_EQ(run.h.app().scenes().currentName(), "scenelevelmenu");
    EXPECT_EQ(run.scene(), nullptr);
    EXPECT_EQ(run.h.engine().stage().findAll("star").size(), 76u);  // over the subject menu
    run.h.advance(500);
    EXPECT_EQ(run.h.engine().stage().findAll("star").size(), 0u);  // its second is over
}

TEST(Particles, PiecesFlyUnderTheWorldsGravityAndCollideWithNothing) {
    struct Case {
        const char* name;
        double gravityY, vx, vy;
        double wantX, wantY;  // after one second
    };
    // Stepped per frame, the fall is a little over the exact half g t squared.
    const Case cases[] = {
        {"no gravity: a straight line", 0, 300, -200, 300, -200},
        {"gravity: a fall", 294, 0, 0, 0, 147},
        {"gravity and a throw upwards", 294, -100, -300, -100, -300 + 147},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = std::make_shared<BurstWorld>();
        world->gravityY = c.gravityY;
        Classes::Game::BurstFlight flight(world);
        auto piece = std::make_shared<engine::Image>("p.png", 10, 10);
        Classes::Game::BurstPiece body;
        body.image = piece;
        body.vx = c.vx;
        body.vy = c.vy;
        // Two bodies can collide only if one's category is in the other's mask. All pieces share
        // these values, so an empty overlap means they pass through each other.
        EXPECT_EQ(body.category & body.mask, 0);  // no body shares the mask's category
        flight.add(body);
        // The argument is the time in ms, from 0 to 1000. The first call only sets the starting
        // time, leaving 60 steps of one frame.
        for (int f = 0; f <= 60; ++f) flight.step(f * 1000.0 / 60);
        EXPECT_NEAR(piece->x, c.wantX, 1);
        // The wider tolerance is for the stepping: 60 steps at 294 add up to about 149.5 where the
        // exact fall is 147.
        EXPECT_NEAR(piece->y, c.wantY, 4);
    }
    EXPECT_DOUBLE_EQ(BurstWorld{}.gravityY, 9.8 * BurstWorld::kUnitsPerMetre);
}

// A right answer in the activity scene: the stars over the question, the nodding character.
TEST(Particles, ARightAnswerBurstsOverTheActivity) {
    GameRun run;
    run.enter("multiply");
    run.h.advance(850);
    run.tapBalloon(true);
    run.h.advance(250);
    // At least 76, because other pieces named "star" may be on the stage as well.
    EXPECT_GE(run.h.engine().stage().findAll("star").size(), 76u);
    if (const char* dir = std::getenv("PEMDOR_SHOT_DIR")) {
        EXPECT_TRUE(savePicture(run.h.engine(), std::filesystem::path(dir) / "right-answer-burst.png"));
    }
    run.h.advance(300);
    // The cast gives null both when nothing is found and when the object is not a sprite, so the
    // one assertion covers both.
    auto* sprite = dynamic_cast<engine::Sprite*>(run.h.find("characterSprite"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sequence(), "yes");
}

}  // namespace
