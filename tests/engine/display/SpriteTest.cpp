/*
 * Plays sprite sequences over a three-frame sheet with a hand-driven clock. The rig ties timers,
 * stage and sprite together, and frames advance only when its run() ticks the timers. The tests
 * cover looping and single play, frame numbers past the sheet, and the end of ticking for a
 * removed sprite.
 */
#include "engine/display/Sprite.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<engine::ImageSheet> threeFrames() {
    auto s = std::make_shared<engine::ImageSheet>();
    s->path = "sheet.png";
    s->frames = {{0, 0, 10, 10}, {10, 0, 10, 10}, {20, 0, 10, 10}};
    return s;
}

struct SpriteRig {
    // Declared before the sprite, so it is destroyed after the sprite built on it.
    engine::Timers timers;
    engine::Group stage;
    double now = 0;
    std::shared_ptr<engine::Sprite> sprite;
    explicit SpriteRig(std::vector<engine::SpriteSequence> seqs) {
        sprite = engine::newSprite(&stage, timers, threeFrames(), std::move(seqs), 10, 10);
    }
    // Ticks every 10 ms, so run(100) makes ten ticks; time carries over between calls.
    void run(double ms) {
        for (double end = now + ms; now < end;) {
            now += 10;
            timers.tick(now);
        }
    }
};

TEST(Sprite, SequencesPlayByTimeLoopingOrOnce) {
    SpriteRig rig({{"loop", {1, 2, 3}, 300, 0}, {"once", {3, 2, 1}, 300, 1}});
    ASSERT_TRUE(rig.sprite->setSequence("loop"));
    rig.sprite->play();
    rig.run(10);  // play takes the time at the next frame
    std::vector<int> seen;
    // Each of three frames gets 100 ms of the 300: after 100, 200, 300 and 400 ms the loop shows
    // 2, 3, 1, 2.
    for (int i = 0; i < 4; ++i) {
        rig.run(100);
        seen.push_back(rig.sprite->sheetFrame());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2}));
    EXPECT_EQ(rig.sprite->frameRect, (std::array<int, 4>{10, 0, 10, 10}));

    ASSERT_TRUE(rig.sprite->setSequence("once"));
    rig.sprite->play();
    rig.run(1000);
    EXPECT_FALSE(rig.sprite->isPlaying());
    // frame() is the place in the sequence, sheetFrame() the sheet's number: third in {3, 2, 1} is
    // 1.
    EXPECT_EQ(rig.sprite->frame(), 3);  // stopped on its last frame
    EXPECT_EQ(rig.sprite->sheetFrame(), 1);
    EXPECT_FALSE(rig.sprite->setSequence("none"));
}

TEST(Sprite, NeverShowsAFrameTheSheetDoesNotHave) {
    SpriteRig rig({{"tooFar", {1, 2, 3, 4, 41}, 500, 1}});
    for (int f : rig.sprite->sequences()[0].frames) EXPECT_LE(f, 3);
    rig.sprite->play();
    // 600 ms, past the sequence's 500.
    for (int i = 0; i < 60; ++i) {
        rig.run(10);
        EXPECT_GE(rig.sprite->sheetFrame(), 1);
        EXPECT_LE(rig.sprite->sheetFrame(), 3);
    }
}

TEST(Sprite, StopsBeingDrivenOnceItIsGone) {
    SpriteRig rig({{"loop", {1, 2}, 100, 0}});
    rig.sprite->play();
    rig.run(50);
    EXPECT_EQ(rig.timers.activeCount(), 1u);
    rig.sprite->removeSelf();
    // The rig's own pointer must go too, or the sprite would live on.
    rig.sprite.reset();
    rig.run(20);
    EXPECT_EQ(rig.timers.activeCount(), 0u);
}

}  // namespace
