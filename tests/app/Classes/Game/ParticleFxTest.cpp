/*
 * Sends particleFx events to the effects component and follows the pieces of each type over
 * virtual time: how many appear, how they move, when they are gone and what the home button does
 * to them. Types 1 to 11 exist; type 10 draws straight on the stage and the others in the
 * component's group, which decides what survives home. The last test runs a separate emitter
 * component from its parameter file.
 */
#include "Classes/Game/ParticleFx.h"
#include "Classes/Particles/PD1.h"
#include "support/ActivityRig.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

namespace {

using Classes::Game::ParticleFx;

struct FxRig : ActivityRig {
    ParticleFx fx{h.app()};
    FxRig() { fx.init({.scene = &scene, .disp = layer.get()}); }
    // Counts the pieces still displayed by their name, which ends in the type number. The search
    // has to start at the stage for type 10, since those pieces are not in the group.
    size_t pieces(int type) {
        auto& where = type == 10 ? static_cast<engine::Group&>(h.engine().stage()) : *fx.group;
        return where.findAll("particleFx" + std::to_string(type)).size();
    }
};

TEST(ParticleFx, ElevenBurstsPieceCountsAndLifetimes) {
    struct Case {
        int type;
        size_t pieces;
        double lifeMs;  // both steps; the longest piece for the random ones
    };
    const Case cases[] = {
        {1, 1, 600},    {2, 8, 1000},  {3, 8, 900},  {4, 4, 600},   {5, 6, 600},  {6, 12, 1000},
        {7, 16, 600},   {8, 100, 700}, {9, 16, 1000}, {10, 16, 5000}, {11, 30, 300 + 1200 + 1250},
    };
    for (auto c : cases) {
        // A fresh rig for each row, so no piece of an earlier type is left to be counted.
        FxRig r;
        r.send("particleFx", {{"type", c.type}, {"x", 300}, {"y", 300}});
        EXPECT_EQ(r.pieces(c.type), c.pieces) << c.type;
        r.h.advance(c.lifeMs * 0.5);
        // For types 10 and 11 lifeMs is that of the longest piece, so some may rightly be gone by
        // half time.
        if (c.type != 11 && c.type != 10) { EXPECT_EQ(r.pieces(c.type), c.pieces) << c.type; }
        // The 60 ms on top let the last frame and the removal pass. Type 2 is looked at after 500
        // ms and again after 1060.
        r.h.advance(c.lifeMs * 0.5 + 60);
        EXPECT_EQ(r.pieces(c.type), 0u) << c.type;
    }
}

TEST(ParticleFx, TypeOutsideTheTableShowsNothing) {
    // The two values next to the valid range of 1 to 11, and a negative one.
    for (int type : {0, 12, -1}) {
        FxRig r;
        r.send("particleFx", {{"type", type}, {"x", 300}, {"y", 300}});
        EXPECT_EQ(r.fx.group->numChildren(), 0u) << type;
    }
}

TEST(ParticleFx, SnowflakesSpreadToTheirOffsetsThenFade) {
    FxRig r;
    r.send("particleFx", {{"type", 7}, {"x", 300}, {"y", 300}});
    auto flakes = r.fx.group->findAll("particleFx7");
    ASSERT_EQ(flakes.size(), 16u);
    // Just past the first half of the 600 ms life: the flakes have reached their offsets, 50 and
    // 50 for the first and 120 down for the last, and have hardly begun to fade.
    r.h.advance(310);
    EXPECT_NEAR(flakes[0]->x, 350, 1e-6);
    EXPECT_NEAR(flakes[0]->y, 350, 1e-6);
    EXPECT_NEAR(flakes[15]->y, 420, 1e-6);
    EXPECT_GT(flakes[0]->alpha, 0.5);
    // At 460 ms the flakes are still within their life, so the pointers taken above can still be
    // read.
    r.h.advance(150);
    EXPECT_LT(flakes[0]->alpha, 0.2);
}

TEST(ParticleFx, TypeElevenStartsTenMillisecondsApart) {
    FxRig r;
    r.send("particleFx", {{"type", 11}, {"x", 500}, {"y", 400}});
    auto stars = r.fx.group->findAll("particleFx11");
    ASSERT_EQ(stars.size(), 30u);
    // All thirty exist from the start at scale 0, so a scale above 0 is the sign that a star has
    // begun.
    for (auto* s : stars) EXPECT_DOUBLE_EQ(s->xScale, 0);
    r.h.advance(160);  // about half have begun
    size_t begun = 0;
    for (auto* s : stars) begun += s->xScale > 0;
    EXPECT_GT(begun, 10u);
    EXPECT_LT(begun, 20u);
    // 320 ms in all, past the last of thirty starts 10 ms apart.
    r.h.advance(160);
    for (auto* s : stars) EXPECT_GT(s->xScale, 0);
    for (auto* s : stars) EXPECT_TRUE(s->tint.has_value());
}

TEST(ParticleFx, HomeRemovesGroupPiecesWhileConfettiKeepsFalling) {
    FxRig r;
    r.send("particleFx", {{"type", 9}, {"x", 300}, {"y", 300}});
    r.send("particleFx", {{"type", 10}, {"x", 300}, {"y", 300}});
    r.h.advance(100);
    r.send("homeBtn");
    EXPECT_EQ(r.pieces(9), 0u);
    EXPECT_TRUE(r.fx.group->isVisible);
    auto confetti = r.h.engine().stage().findAll("particleFx10");
    ASSERT_EQ(confetti.size(), 16u);
    r.h.advance(2500);
    size_t fallen = 0;
    // Searches again instead of using the earlier list, as a piece may have been removed in the
    // meantime.
    for (auto* c : r.h.engine().stage().findAll("particleFx10")) fallen += c->y > -100;
    EXPECT_GT(fallen, 0u);
}

TEST(PD1, EmitterRunsFromItsParameterFile) {
    ActivityRig r;
    Classes::Particles::PD1 pd(r.h.app());
    pd.init({.scene = &r.scene, .disp = r.layer.get()});
    ASSERT_NE(pd.emitter, nullptr);
    EXPECT_EQ(pd.emitter->params().textureFileName, "images/particles/sd2.png");
    // The emitter stands 250 right of and 100 below the centre of the 1024 by 768 screen.
    EXPECT_DOUBLE_EQ(pd.emitter->x, 512 + 250);
    EXPECT_DOUBLE_EQ(pd.emitter->y, 384 + 100);
    r.h.advance(500);
    EXPECT_GT(pd.emitter->liveParticles(), 5u);
    EXPECT_LE(pd.emitter->liveParticles(), 60u);
    EXPECT_TRUE(savePicture(r.h.engine(), shotPath(ownShotDir(), "pd1.png")));
}

}  // namespace
