/*
 * Checks the reminders that are scheduled when the player leaves the app. ReminderRig starts a
 * headless app, fills its settings record and then creates the module; the tests send system
 * events for leaving and returning and look at the pending and delivered notifications. Leaving
 * adds a pair of reminders, and returning cancels what is pending and clears the badge. Time is
 * virtual, so days pass without waiting.
 */
#include "Classes/Utils/LocalNotifications.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using Classes::Utils::LocalNotifications;

namespace {

// A headless app whose settings record holds the reminder keys before the module is made.
struct ReminderRig {
    // Declared before reminders, so it is destroyed after the module that was created from its
    // app.
    HeadlessApp h;
    std::unique_ptr<LocalNotifications> reminders;

    // A test that passes its own function replaces all three default settings, not just the ones
    // it mentions.
    explicit ReminderRig(const std::function<void(engine::Box&)>& settings = [](engine::Box& zt) {
        zt["notification1"] = 24;
        zt["notification2"] = 168;
        zt["notification1Message"] = "Come back soon";
    }) {
        h.advance(100);
        settings(*h.app().ztSettings);
        // The settings are judged here, not on leaving: the test for unusable reminders finds its
        // log line before any system event is sent.
        reminders = std::make_unique<LocalNotifications>(h.app());
    }
    engine::Notifications& n() { return h.engine().notifications(); }
    void system(const char* phase) { h.engine().sendSystemEvent(phase); }
    // Hours pass in one move of the virtual clock; the last 100 ms run as frames, so what
    // fell due fires then.
    void jump(double ms) {
        // The two steps add up to ms, so the argument must be at least 100 or the clock would be
        // asked to go backwards.
        h.engine().virtualClock()->advanceMs(ms - 100);
        h.advance(100);
    }
    // Matches whole lines, so counting "notification" does not pick up "notifications running";
    // loggedContaining looks for a part of a line.
    size_t logged(const std::string& line) {
        auto& lines = h.engine().log().lines();
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
    }
    size_t loggedContaining(const std::string& part) {
        auto& lines = h.engine().log().lines();
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(),
                                                 [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
};

// In seconds, like delaySeconds. jump takes milliseconds, hence the factor 1000 in its callers.
constexpr double kHour = 3600.0;

}  // namespace

TEST(LocalNotifications, LeavingSchedulesThePairFromTheSettings) {
    for (const char* leave : {"applicationSuspend", "applicationExit"}) {
        SCOPED_TRACE(leave);
        ReminderRig r;
        EXPECT_EQ(r.logged("notifications running"), 1u);
        EXPECT_TRUE(r.n().pending().empty());
        r.system(leave);
        ASSERT_EQ(r.n().pending().size(), 2u);
        const auto& first = r.n().pending()[0].what;
        const auto& second = r.n().pending()[1].what;
        // 24 hours are 86400 seconds and 168 hours are 604800.
        EXPECT_DOUBLE_EQ(first.delaySeconds, 86400);
        EXPECT_DOUBLE_EQ(second.delaySeconds, 604800);
        EXPECT_EQ(first.alert, "Come back soon");
        // The second text is fixed; the settings supply a message for the first reminder only.
        EXPECT_EQ(second.alert, "Hey its been too long!! I miss you");
        for (auto* w : {&first, &second}) {
            EXPECT_EQ(w->badge, 1);
            EXPECT_EQ(w->sound, "alarm.caf");
        }
        EXPECT_EQ(first.custom.value("anythingYouWant", ""), "standard");
        EXPECT_EQ(second.custom.value("anythingYouWant", ""), "2ndentry");
    }
}

TEST(LocalNotifications, ComingBackWithinADayCancelsBothAndClearsTheBadge) {
    for (const char* back : {"applicationResume", "applicationStart"}) {
        SCOPED_TRACE(back);
        ReminderRig r;
        // Starts from a badge that is not zero, so the 0 checked below shows that returning
        // cleared it.
        r.n().setBadge(2);
        r.system("applicationSuspend");
        r.jump(23 * kHour * 1000);
        r.system(back);
        EXPECT_TRUE(r.n().pending().empty());
        EXPECT_EQ(r.n().badge(), 0);
        // 200 more hours pass both due times, 24 and 168 hours, so a reminder that was still alive
        // would be delivered here.
        r.jump(200 * kHour * 1000);
        EXPECT_TRUE(r.n().delivered().empty());
    }
}

TEST(LocalNotifications, RemindersArriveOnTheVirtualClockAndAreLogged) {
    ReminderRig r;
    r.system("applicationSuspend");
    r.jump(24 * kHour * 1000 - 1000);
    EXPECT_TRUE(r.n().delivered().empty());
    // Goes from one second before the first due time to one second after it.
    r.h.advance(2000);
    ASSERT_EQ(r.n().delivered().size(), 1u);
    EXPECT_EQ(r.logged("notification"), 1u);
    EXPECT_EQ(r.logged("standard"), 1u);
    // 144 hours on, the clock stands one second past 168 hours, when the second reminder is due.
    r.jump(144 * kHour * 1000);
    ASSERT_EQ(r.n().delivered().size(), 2u);
    EXPECT_EQ(r.logged("2ndentry"), 1u);
    EXPECT_TRUE(r.n().pending().empty());
}

TEST(LocalNotifications, LeavingTwiceWithoutComingBackLeavesTwoPairs) {
    ReminderRig r;
    r.system("applicationSuspend");
    r.system("applicationExit");
    // Leaving again does not cancel the earlier pair, so 2 and 2 make 4; a single return then
    // removes all of them.
    EXPECT_EQ(r.n().pending().size(), 4u);
    r.system("applicationResume");
    EXPECT_TRUE(r.n().pending().empty());
}

TEST(LocalNotifications, AbsentSettingsUseTheFamilyDefaults) {
    ReminderRig r([](engine::Box& zt) {
        // Erasing the keys makes sure they are absent, whatever the app itself put into the
        // record.
        zt.erase("notification1");
        zt.erase("notification2");
        zt.erase("notification1Message");
    });
    r.system("applicationSuspend");
    ASSERT_EQ(r.n().pending().size(), 2u);
    EXPECT_DOUBLE_EQ(r.n().pending()[0].what.delaySeconds, 24 * kHour);
    EXPECT_DOUBLE_EQ(r.n().pending()[1].what.delaySeconds, 168 * kHour);
    EXPECT_EQ(r.n().pending()[0].what.alert, "Come back and play with the mermaids");
}

// A reminder that cannot be timed or has nothing to say is left out, with a log line;
// the other one is still scheduled.
TEST(LocalNotifications, UnusableReminderIsSkippedAndLogged) {
    struct Case {
        const char* what;
        std::function<void(engine::Box&)> set;
        const char* kept;  // anythingYouWant of the reminder that remains
        const char* logPart;
    };
    // Each case spoils one reminder and leaves the other usable. Text such as "24" is refused
    // rather than converted, and 1e308 hours overflow to infinity when turned into seconds.
    const Case cases[] = {
        {"zero hours", [](engine::Box& zt) { zt["notification1"] = 0; zt["notification2"] = 168; zt["notification1Message"] = "Hi"; }, "2ndentry", "notification1 is not a positive"},
        {"negative hours", [](engine::Box& zt) { zt["notification1"] = 24; zt["notification2"] = -3; zt["notification1Message"] = "Hi"; }, "standard", "notification2 is not a positive"},
        {"hours as text", [](engine::Box& zt) { zt["notification1"] = "24"; zt["notification2"] = 168; zt["notification1Message"] = "Hi"; }, "2ndentry", "notification1 is not a positive"},
        {"huge hours", [](engine::Box& zt) { zt["notification1"] = 24; zt["notification2"] = 1e308; zt["notification1Message"] = "Hi"; }, "standard", "notification2 is not a positive"},
        {"empty text", [](engine::Box& zt) { zt["notification1"] = 24; zt["notification2"] = 168; zt["notification1Message"] = ""; }, "2ndentry", "text is missing"},
        {"text not a string", [](engine::Box& zt) { zt["notification1"] = 24; zt["notification2"] = 168; zt["notification1Message"] = 7; }, "2ndentry", "text is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReminderRig r(c.set);
        EXPECT_EQ(r.loggedContaining(c.logPart), 1u);
        r.system("applicationSuspend");
        // One pending entry shows that the bad reminder was dropped alone, and its custom value
        // tells which one remained.
        ASSERT_EQ(r.n().pending().size(), 1u);
        EXPECT_EQ(r.n().pending()[0].what.custom.value("anythingYouWant", ""), c.kept);
    }
}
