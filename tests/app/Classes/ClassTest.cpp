// The root class's frame-counted waits and its instance pool.
#include "Classes/Class.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A pooled object that can be told apart: number records which factory call made it, and shown
// logs what show() received, in call order.
struct Thing : Classes::Class {
    explicit Thing(engine::Timers& t, int n = 0) : Class(t), number(n) {}
    void show(const std::string& p) { shown.push_back(p); }
    int number;
    std::vector<std::string> shown;
};

// Drives waits one frame at a time. A wait is measured by counting step() calls, so results don't
// depend on the speed of the machine running the test.
struct ClassRig {
    HeadlessApp h{{.start = false}};
    engine::Timers& timers() { return h.engine().timers(); }
    // Frames until fired() holds, counting from the call; -1 when it does not within limit.
    template <class F>
    int framesUntil(F fired, int limit = 200) {
        // The step comes before the check, so a wait that fires on the first frame after the call
        // gives 1, and 0 is never returned.
        for (int frame = 1; frame <= limit; ++frame) {
            h.engine().step();
            if (fired()) return frame;
        }
        return -1;
    }
};

TEST(ClassWait, FiresOnTheFrameItsDelayCountsOut) {
    const struct {
        double ms;
        int frame;
    } cases[] = {{1000, 60}, {500, 30}, {10, 1}, {0, 1}, {100, 6}, {16, 1}, {17, 1}, {34, 2}};
    // The frame counts fit 60 frames a second: 500 ms is 30 and 100 ms is 6. 10 ms (0.6 frame) and
    // 16 ms (0.96) take one frame, while 17 ms (1.02) and 34 ms (2.04) don't cost an extra one.
    // Even 0 ms takes a frame.
    for (auto c : cases) {
        SCOPED_TRACE(c.ms);
        ClassRig r;
        Thing t(r.timers());
        bool fired = false;
        t.wait(c.ms, [&] { fired = true; });
        EXPECT_FALSE(fired) << "never during the call";
        EXPECT_EQ(r.framesUntil([&] { return fired; }), c.frame);
        EXPECT_FALSE(t.waitEF);
    }
}

TEST(ClassWait, TwoWaitsBothFireAndWaitEFHoldsTheLaterOne) {
    for (bool laterIsLonger : {false, true}) {
        SCOPED_TRACE(laterIsLonger ? "the later wait is the longer" : "the later wait is the shorter");
        ClassRig r;
        Thing t(r.timers());
        std::vector<std::string> order;
        t.wait(laterIsLonger ? 500 : 1000, [&] { order.push_back("first"); });
        const engine::TimerHandle first = t.waitEF;
        ASSERT_TRUE(first);
        // The second wait replaces the handle in waitEF but doesn't cancel the first, so the first
        // handle had to be copied out beforehand to ask about it later.
        t.wait(laterIsLonger ? 1000 : 500, [&] { order.push_back("second"); });
        const engine::TimerHandle second = t.waitEF;
        ASSERT_TRUE(second);
        EXPECT_NE(second.id(), first.id());
        EXPECT_TRUE(r.timers().pending(first));
        EXPECT_TRUE(r.timers().pending(second));
        // The shorter wait is 500 ms in both rounds, so the first callback comes after 30 frames
        // whichever was started first.
        EXPECT_EQ(r.framesUntil([&] { return order.size() == 1; }), 30);
        if (laterIsLonger) {
            EXPECT_EQ(order, std::vector<std::string>{"first"});
            EXPECT_EQ(t.waitEF.id(), second.id()) << "the later wait is still pending";
        } else {
            EXPECT_EQ(order, std::vector<std::string>{"second"});
            EXPECT_FALSE(t.waitEF);
        }
        // Counting restarts with this call: the 1000 ms wait needs 60 frames and 30 have already
        // run.
        EXPECT_EQ(r.framesUntil([&] { return order.size() == 2; }), 30);
        EXPECT_FALSE(t.waitEF);
        EXPECT_FALSE(r.timers().pending(first));
        EXPECT_FALSE(r.timers().pending(second));
    }
}

TEST(ClassWait, PausedFramesDoNotCount) {
    ClassRig r;
    Thing t(r.timers());
    t.paused = true;
    bool fired = false;
    t.wait(500, [&] { fired = true; });
    // 100 paused frames are over three times the 30 that the wait needs.
    EXPECT_EQ(r.framesUntil([&] { return fired; }, 100), -1);
    t.paused = false;
    EXPECT_EQ(r.framesUntil([&] { return fired; }), 30);
    // Paused half-way: the remaining frames are needed after it resumes.
    fired = false;
    t.wait(500, [&] { fired = true; });
    EXPECT_EQ(r.framesUntil([&] { return fired; }, 10), -1);
    t.paused = true;
    EXPECT_EQ(r.framesUntil([&] { return fired; }, 50), -1);
    t.paused = false;
    // Ten of the 30 frames ran before the pause and the 50 paused ones count for nothing, which
    // leaves 20.
    EXPECT_EQ(r.framesUntil([&] { return fired; }), 20);
}

TEST(ClassWait, AnObjectThatGoesTakesItsWaitsWithIt) {
    ClassRig r;
    bool fired = false;
    {
        Thing t(r.timers());
        // The wait would be due on frame 6, so the 20 frames watched below cover it. The flag
        // lives outside the block because it is read after the object has gone.
        t.wait(100, [&] { fired = true; });
    }
    EXPECT_EQ(r.framesUntil([&] { return fired; }, 20), -1);
}

TEST(ClassPool, GetTakesTheLongestWaitingFirst) {
    ClassRig r;
    int made = 0;
    Classes::Pool<Thing> pool([&] { return std::make_shared<Thing>(r.timers(), ++made); });
    // An empty pool makes one, hands it out and stays empty.
    auto a = pool.get();
    EXPECT_EQ(a->number, 1);
    EXPECT_TRUE(a->isInstance);
    EXPECT_EQ(pool.size(), 0u);
    auto b = pool.get();
    auto c = pool.get();
    EXPECT_EQ(made, 3);
    // Returned in the order 2, 1, 3, which differs from the order they were made in. The gets
    // below must follow the order of return.
    pool.dispose(b);
    pool.dispose(a);
    pool.dispose(c);
    EXPECT_EQ(pool.size(), 3u);
    EXPECT_EQ(pool.get()->number, 2);
    EXPECT_EQ(pool.get()->number, 1);
    pool.dispose(b);  // goes behind c
    EXPECT_EQ(pool.get()->number, 3);
    EXPECT_EQ(pool.get()->number, 2);
    EXPECT_EQ(pool.size(), 0u);
    EXPECT_EQ(made, 3) << "reused, not made again";
    // A made instance goes to the back of the pool.
    pool.dispose(a);
    // create() returns the new instance and leaves it in the pool too: behind number 1 stands
    // number 4, which get() then hands out again.
    auto d = pool.create();
    EXPECT_EQ(d->number, 4);
    EXPECT_EQ(pool.get()->number, 1);
    EXPECT_EQ(pool.get()->number, 4);
}

TEST(ClassPool, ShowShowsTheInstanceItTakes) {
    ClassRig r;
    int made = 0;
    Classes::Pool<Thing> pool([&] { return std::make_shared<Thing>(r.timers(), ++made); });
    auto fresh = pool.Show(std::string("first"));
    EXPECT_EQ(fresh->number, 1);
    EXPECT_EQ(fresh->shown, std::vector<std::string>{"first"});
    auto other = pool.get();
    // Number 2 goes back before number 1, so it has waited longer and is the one the next Show
    // takes. Number 1 stays behind, hence the final size of 1.
    pool.dispose(other);
    pool.dispose(fresh);
    auto again = pool.Show(std::string("second"));
    EXPECT_EQ(again, other);
    EXPECT_EQ(again->shown, std::vector<std::string>{"second"});
    EXPECT_EQ(pool.size(), 1u);
}

}  // namespace
