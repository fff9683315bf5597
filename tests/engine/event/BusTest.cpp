/*
 * Checks the event bus by letting listeners write into a vector or a counter and comparing that
 * record after each dispatch. A listener stays registered as long as the handle returned by
 * listen(), so the tests keep handles in locals, optionals or a vector and remove listeners by
 * scope or reset(). Dispatch is synchronous, which lets the expectations follow it directly.
 */
#include "engine/event/Bus.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using engine::Bus;
using engine::Event;
using engine::ListenerHandle;

TEST(Bus, DeliversToListenersOfTheNameInOrder) {
    Bus bus;
    std::vector<std::string> seen;
    auto a = bus.listen("onGameState", [&](const Event& e) { seen.push_back("a:" + e.phase); });
    auto b = bus.listen("onQVState", [&](const Event& e) { seen.push_back("b:" + e.phase); });
    auto all = bus.listen("", [&](const Event& e) { seen.push_back("*:" + e.phase); });
    bus.dispatch("onGameState", "questionFinished");
    bus.dispatch("onQVState", "onCorrectAnswer");
    // The third listener appears under both events, each time after the one registered for that
    // name.
    EXPECT_EQ(seen, (std::vector<std::string>{"a:questionFinished", "*:questionFinished", "b:onCorrectAnswer",
                                              "*:onCorrectAnswer"}));
}

TEST(Bus, HandleUnregistersWhenItGoes) {
    Bus bus;
    int calls = 0;
    {
        auto h = bus.listen("x", [&](const Event&) { ++calls; });
        bus.dispatch("x", "p");
        EXPECT_EQ(bus.listenerCount(), 1u);
    }
    bus.dispatch("x", "p");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(bus.listenerCount(), 0u);
}

TEST(Bus, ListenerMayRemoveItselfAndOthersDuringDispatch) {
    Bus bus;
    std::vector<std::string> seen;
    std::optional<ListenerHandle> first, second;
    first = bus.listen("x", [&](const Event&) {
        seen.push_back("first");
        first.reset();   // itself
        second.reset();  // the next one: must not be called any more
    });
    second = bus.listen("x", [&](const Event&) { seen.push_back("second"); });
    bus.dispatch("x", "p");
    // Nobody is left to hear this one, so the record still holds a single entry.
    bus.dispatch("x", "p");
    EXPECT_EQ(seen, std::vector<std::string>{"first"});
    EXPECT_EQ(bus.listenerCount(), 0u);
}

TEST(Bus, NestedDispatchRunsInsideTheFirstAndAddedListenersWaitForTheNextEvent) {
    Bus bus;
    std::vector<std::string> seen;
    std::vector<ListenerHandle> added;
    auto h = bus.listen("x", [&](const Event& e) {
        seen.push_back("outer:" + e.phase);
        if (e.phase == "one") {
            // The new listener misses "one", whose round is already running, but the nested "two"
            // is a fresh event and reaches it. Keeping the handle in `added` stops the listener
            // from being dropped when this callback returns.
            added.push_back(bus.listen("x", [&](const Event& e2) { seen.push_back("late:" + e2.phase); }));
            bus.dispatch("x", "two");
            seen.push_back("outer-after-nested");
        }
    });
    bus.dispatch("x", "one");
    EXPECT_EQ(seen, (std::vector<std::string>{"outer:one", "outer:two", "late:two", "outer-after-nested"}));
}

TEST(Bus, HandleOutlivingItsBusIsHarmless) {
    ListenerHandle h;
    {
        Bus bus;
        h = bus.listen("x", [](const Event&) {});
        EXPECT_TRUE(h.active());
    }
    EXPECT_FALSE(h.active());
    // The bus is gone by now, so reset() must not reach back into it.
    h.reset();
}
