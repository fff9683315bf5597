// Each route's slide: which way the new scene comes in, and how long the move takes.
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

struct Route {
    const char* what;
    // Brings the app to the scene the route starts from.
    std::function<void(HeadlessApp&)> setUp;
    const char* tap;
    const char* to;
    double startX;  // where the new scene's view stands when the move starts
    double ms;      // how long the move takes
};

void toSubjectMenu(HeadlessApp& h) {
    h.advance(2500);
    ASSERT_TRUE(h.tapNamed("playBtn"));
    h.advance(600);
    ASSERT_EQ(h.app().scenes().currentName(), "scenelevelmenu");
}

void toActivity(HeadlessApp& h) {
    toSubjectMenu(h);
    ASSERT_TRUE(h.tapNamed("multiply"));
    h.advance(600);
    ASSERT_EQ(h.app().scenes().currentName(), "scenegame");
}

}  // namespace

TEST(RouteTransitions, EachRouteSlidesInFromItsSideInItsTime) {
    const Route routes[] = {
        {"play button", [](HeadlessApp& h) { h.advance(2500); }, "playBtn", "scenelevelmenu", 1024, 500},
        {"family button", [](HeadlessApp& h) { h.advance(2500); }, "qvBtn", "QV.sceneqv", 1024, 300},
        {"subject button", toSubjectMenu, "multiply", "scenegame", -1024, 500},
        {"home from the subject menu", toSubjectMenu, "homeBtn", "scenemenu", 1024, 500},
        {"home from an activity", toActivity, "homeBtn", "scenelevelmenu", 1024, 500},
    };
    for (const auto& r : routes) {
        SCOPED_TRACE(r.what);
        HeadlessApp h;
        r.setUp(h);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(h.tapNamed(r.tap));
        auto& scenes = h.app().scenes();
        auto* in = scenes.get(r.to);
        ASSERT_NE(in, nullptr);
        EXPECT_EQ(scenes.currentName(), r.to);
        EXPECT_DOUBLE_EQ(in->view->x, r.startX);
        EXPECT_DOUBLE_EQ(in->view->y, 0);
        EXPECT_TRUE(scenes.transitioning());
        h.advance(r.ms - 40);
        EXPECT_TRUE(scenes.transitioning()) << "still moving shortly before its time is up";
        EXPECT_NE(in->view->x, 0);
        // A moving view is past half-way in the direction it came from.
        EXPECT_LT(std::abs(in->view->x), 1024 / 2.0);
        EXPECT_EQ(std::signbit(in->view->x), std::signbit(r.startX));
        h.advance(80);
        EXPECT_FALSE(scenes.transitioning()) << "done once its time is up";
        EXPECT_DOUBLE_EQ(in->view->x, 0);
    }
}
