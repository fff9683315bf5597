/*
 * Checks timers by handing tick() made-up times in milliseconds, so no test waits for a real
 * clock. Callbacks change flags and counters captured by reference, which are read between ticks
 * to see what fired and on which frame.
 */
#include "engine/time/Timers.h"

#include <gtest/gtest.h>

using engine::Timers;

namespace {
// Runs frames at 60 per second until fn says stop or max frames pass; returns the frame count.
int framesUntil(Timers& t, const bool& flag, int max = 1000) {
    double now = 0;
    for (int frame = 1; frame <= max; ++frame) {
        now += 1000.0 / 60.0;
        t.tick(now);
        if (flag) return frame;
    }
    // No expected frame is negative, so a wait that never fires fails the comparison.
    return -1;
}
}  // namespace

TEST(Timers, FrameCountedWaitFiresOnTheExpectedFrame) {
    struct Case {
        double ms;
        int frame;
    };
    // At 60 frames a second 100 ms is 6 frames. 10 ms is less than one frame and 0 ms is none, yet
    // both fire on the first.
    for (auto c : {Case{1000, 60}, Case{500, 30}, Case{0, 1}, Case{10, 1}, Case{100, 6}}) {
        Timers t;
        bool fired = false;
        t.waitFrames(c.ms, [&] { fired = true; }, nullptr);
        EXPECT_FALSE(fired) << "never during the call";
        EXPECT_EQ(framesUntil(t, fired), c.frame) << c.ms << " ms";
    }
}

TEST(Timers, PausedWaitStretchesByThePausedFrames) {
    Timers t;
    bool paused = false, fired = false;
    t.waitFrames(500, [&] { fired = true; }, &paused);
    double now = 0;
    int frame = 0;
    auto tick = [&] { now += 1000.0 / 60; t.tick(now); ++frame; };
    for (int i = 0; i < 10; ++i) tick();
    paused = true;
    for (int i = 0; i < 100; ++i) tick();
    EXPECT_FALSE(fired);
    paused = false;
    while (!fired && frame < 500) tick();
    // 10 frames before the pause, 100 paused and the 20 left of the 30 that 500 ms takes.
    EXPECT_EQ(frame, 130);
}

TEST(Timers, OneShotRepeatAndCancel) {
    Timers t;
    int once = 0, rep = 0, cancelled = 0;
    t.after(100, [&] { ++once; });
    t.every(50, [&] { ++rep; }, 3);
    auto h = t.after(60, [&] { ++cancelled; });
    EXPECT_TRUE(t.cancel(h));
    for (double now = 0; now <= 1000; now += 10) t.tick(now);
    EXPECT_EQ(once, 1);
    // Without the limit of 3 it would have fired many more times in 1000 ms.
    EXPECT_EQ(rep, 3);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(t.activeCount(), 0u);
}

TEST(Timers, CancelByOwnerLeavesOthers) {
    Timers t;
    int a = 0, b = 0;
    int ownerA, ownerB;
    t.after(10, [&] { ++a; }, &ownerA);
    t.onFrame([&](double) { ++a; }, &ownerA);
    t.after(10, [&] { ++b; }, &ownerB);
    EXPECT_EQ(t.cancelOwner(&ownerA), 2u);
    t.tick(20);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST(Timers, TimerAddedDuringTickWaitsForTheNextFrame) {
    Timers t;
    int inner = 0;
    t.onFrame([&](double) {
        if (t.activeCount() < 3) t.after(0, [&] { ++inner; });
    });
    t.tick(1);
    EXPECT_EQ(inner, 0);
    t.tick(2);
    // The timer added in the first tick fires; the one added during this tick waits in turn.
    EXPECT_EQ(inner, 1);
}
