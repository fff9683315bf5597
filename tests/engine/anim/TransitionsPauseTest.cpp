/*
 * Drives engine::Transitions on a hand-run clock to check that pausing, resuming and cancelling by
 * owner touch just that owner's transitions. The owner is a plain address used as a key.
 */
#include "engine/anim/Transitions.h"

#include <gtest/gtest.h>

namespace {
struct Clocked {
    engine::Transitions t;
    double now = 0;
    // Ticks in 10 ms steps, the last one shortened to land exactly on the end.
    void advance(double ms) {
        for (double end = now + ms; now < end;) {
            now = std::min(end, now + 10);
            t.tick(now);
        }
    }
};
}  // namespace

TEST(TransitionsPause, AnOwnersTransitionsHoldAndThenFinishTheirRemainingTime) {
    Clocked c;
    int mine = 0, theirs = 0;
    auto a = std::make_shared<engine::Rect>(1, 1), b = std::make_shared<engine::Rect>(1, 1);
    auto late = std::make_shared<engine::Rect>(1, 1);
    c.t.to(a, {.x = 100}, {.time = 1000, .onComplete = [&] { ++mine; }, .owner = &mine});
    c.t.to(late, {.x = 100}, {.time = 100, .delay = 500, .owner = &mine});  // not started yet
    c.t.to(b, {.x = 100}, {.time = 1000, .onComplete = [&] { ++theirs; }, .owner = &theirs});
    c.advance(400);
    // Counts the transition still waiting out its delay too.
    EXPECT_EQ(c.t.pauseOwner(&mine), 2u);
    EXPECT_EQ(c.t.pauseOwner(&mine), 0u);  // already held
    c.advance(2000);
    EXPECT_DOUBLE_EQ(a->x, 40);
    EXPECT_DOUBLE_EQ(late->x, 0);
    EXPECT_EQ(theirs, 1);
    EXPECT_EQ(mine, 0);
    // Held at 400 ms, a has 600 ms left, and late has 100 ms of delay plus its 100 ms run, so 300
    // ms more puts a at 70 and finishes late.
    EXPECT_EQ(c.t.resumeOwner(&mine), 2u);
    c.advance(300);
    EXPECT_DOUBLE_EQ(a->x, 70);
    EXPECT_DOUBLE_EQ(late->x, 100);
    c.advance(300);
    EXPECT_EQ(mine, 1);
    EXPECT_DOUBLE_EQ(a->x, 100);
}

TEST(TransitionsPause, HeldTransitionsCanStillBeCancelled) {
    Clocked c;
    int owner = 0;
    bool done = false;
    auto a = std::make_shared<engine::Rect>(1, 1);
    c.t.to(a, {.x = 100}, {.time = 100, .onComplete = [&] { done = true; }, .owner = &owner});
    c.t.pauseOwner(&owner);
    // Cancelling drops the held transition without calling onComplete, leaving nothing to resume.
    EXPECT_EQ(c.t.cancelOwner(&owner), 1u);
    EXPECT_EQ(c.t.resumeOwner(&owner), 0u);
    c.advance(500);
    EXPECT_FALSE(done);
    EXPECT_EQ(c.t.activeCount(), 0u);
}
