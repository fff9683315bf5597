/*
 * Tests scheduled notifications on simulated time: delays are given in seconds, advance() moves
 * the clock in milliseconds, and the tests then look at the service, the delivery callback, the
 * badge and the log. The last test covers opening the desktop service without a session bus.
 */
#include "engine/core/Engine.h"
#include "engine/platform/Notifications.h"

#include <gtest/gtest.h>

namespace {

struct FakeService : engine::NotificationService {
    // Points at a vector in the test, because the service itself is moved into the engine and can
    // no longer be asked.
    std::vector<std::string>* shown;
    explicit FakeService(std::vector<std::string>* s) : shown(s) {}
    bool show(const std::string& title, const std::string& body) override {
        shown->push_back(title + ": " + body);
        return true;
    }
};

TEST(Notifications, DueOnesGoToTheServiceUnderTheAppsTitleAndAreRecorded) {
    engine::EngineOptions options;
    options.title = "Some App";
    engine::Engine e{options};
    auto& n = e.notifications();
    std::vector<std::string> shown;
    n.setService(std::make_unique<FakeService>(&shown));
    std::vector<int> heard;
    n.onDelivered([&](const engine::ScheduledNotification& s) { heard.push_back(s.id); });
    // Scheduled first but due second, so the order in `heard` shows that the due time decides.
    int a = n.schedule({.delaySeconds = 2, .alert = "two", .badge = 4, .sound = {}, .custom = engine::Json::object()});
    int b = n.schedule({.delaySeconds = 1, .alert = "one", .badge = 2, .sound = {}, .custom = engine::Json::object()});
    // Passes the 1 second delay but not the 2 second one. The later 1000 ms bring the total to
    // 2100 and deliver the other.
    e.advance(1100);
    EXPECT_EQ(heard, (std::vector<int>{b}));
    EXPECT_EQ(n.badge(), 2);
    e.advance(1000);
    EXPECT_EQ(heard, (std::vector<int>{b, a}));
    EXPECT_EQ(shown, (std::vector<std::string>{"Some App: one", "Some App: two"}));
    EXPECT_EQ(e.log().lines().back(), "notification: two");
}

TEST(Notifications, CancelAllStopsEveryPendingOne) {
    engine::Engine e{engine::EngineOptions{}};
    auto& n = e.notifications();
    n.schedule({.delaySeconds = 1, .alert = "x", .badge = 0, .sound = {}, .custom = engine::Json::object()});
    n.schedule({.delaySeconds = 2, .alert = "y", .badge = 0, .sound = {}, .custom = engine::Json::object()});
    EXPECT_EQ(n.cancelAll(), 2u);
    // Goes past both delays, so a notification that survived would have been delivered.
    e.advance(3000);
    EXPECT_TRUE(n.delivered().empty());
    EXPECT_TRUE(e.platform().notifications().empty());
}

TEST(Notifications, NoSessionBusMeansNoDesktopService) {
    const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied before the variable is removed, since the pointer from getenv may not stay valid. The
    // environment is shared by the whole process, so the value is put back for later tests.
    std::string saved = old ? old : "";
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_EQ(engine::openDesktopNotifications("t"), nullptr);
    if (old) setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
}

}  // namespace
