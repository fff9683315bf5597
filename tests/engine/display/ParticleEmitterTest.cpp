/*
 * Checks that parameter texts which cannot be used are refused with an error, and that an emitter
 * stepped by hand keeps to its maximum and empties once its duration is over.
 */
#include "engine/core/Engine.h"
#include "engine/display/ParticleEmitter.h"

#include <gtest/gtest.h>

namespace {

TEST(ParticleEmitter, BadParameterFilesAreRefused) {
    for (const char* text : {"", "[]", "{", R"({"speed": 3})", R"({"maxParticles": "ten"})"}) {
        auto r = engine::parseEmitterParams(text);
        EXPECT_FALSE(r) << text;
        EXPECT_FALSE(r.error.empty());
    }
    EXPECT_FALSE(engine::loadEmitterParams("/nonexistent", "x.json"));
}

TEST(ParticleEmitter, KeepsToItsMaximumAndItsLifespan) {
    auto r = engine::parseEmitterParams(
        R"({"maxParticles": 20, "particleLifespan": 0.5, "speed": 100, "angle": 90, "gravityy": 0,
            "startParticleSize": 10, "finishParticleSize": 2, "duration": 1})");
    ASSERT_TRUE(r) << r.error;
    engine::ParticleEmitter e(*r.params, 7);
    e.start();
    // 30 steps of 1/60 s make 0.5 s, one lifespan and half the duration, so particles must still
    // be alive here.
    for (int i = 0; i < 30; ++i) e.update(1.0 / 60);
    EXPECT_GT(e.liveParticles(), 10u);
    EXPECT_LE(e.liveParticles(), 20u);
    // Angle 90 sends them upwards, which is towards smaller y on the stage.
    for (auto& c : e.children()) EXPECT_LT(c->y, 0);
    // 120 steps add 2 s; a particle born just before 1 s is gone by 1.5 s.
    for (int i = 0; i < 120; ++i) e.update(1.0 / 60);  // the emitter stopped after 1 s
    EXPECT_FALSE(e.running());
    EXPECT_EQ(e.liveParticles(), 0u);
    EXPECT_EQ(e.numChildren(), 0u);
}

}  // namespace
