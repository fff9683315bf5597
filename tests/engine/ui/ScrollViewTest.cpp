/*
 * Drives a scroll view with simulated touches on a headless engine and checks where its content
 * ends up and which taps reach the objects in it. The rig places a view with a tappable button
 * near the top of its content and a plain box far below. An object's stage position is the view's
 * corner plus its content position minus the scroll position, and the tap coordinates follow from
 * that.
 */
#include "engine/core/Engine.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

namespace {

struct ScrollRig {
    engine::Engine e{engine::EngineOptions{}};
    std::shared_ptr<engine::ScrollView> view;
    int buttonTaps = 0;

    // The default height of 2000 in a window of 300 leaves 1700 to scroll.
    explicit ScrollRig(bool bounce, double scrollHeight = 2000) {
        view = engine::newScrollView(&e.stage(), {.left = 100, .top = 50, .width = 400, .height = 300,
                                                  .scrollHeight = scrollHeight,
                                                  .horizontalScrollDisabled = true,
                                                  .isBounceEnabled = bounce});
        auto button = engine::newRect(&view->content(), 200, 100, 100, 40, engine::Color{1, 0, 0, 1});
        button->name = "button";
        button->onTap([this](const engine::TouchEvent&) {
            ++buttonTaps;
            return true;
        });
        auto below = engine::newRect(&view->content(), 200, 1000, 100, 40, engine::Color{0, 1, 0, 1});
        below->name = "below";
    }
};

TEST(ScrollView, DragsMoveTheContentWithinItsEnds) {
    struct Case {
        double fromY, toY;
        bool bounce;
        double expected;  // scroll position after the finger lifts
    };
    const Case cases[] = {
        {300, 200, false, 100},   // a drag up scrolls down by its length
        {300, 340, false, 0},     // past the top: held at the top
        {320, 60, true, 260},     // with bounce, within the ends: the same
        {300, 340, true, 0},      // bounce past the top snaps back
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fromY) + " -> " + std::to_string(c.toY));
        ScrollRig rig(c.bounce);
        rig.e.drag(300, c.fromY, 300, c.toY);
        EXPECT_DOUBLE_EQ(rig.view->scrollPosition().y, c.expected);
        EXPECT_DOUBLE_EQ(rig.view->scrollPosition().x, 0) << "horizontal scrolling is off";
        EXPECT_FALSE(rig.view->dragging());
    }
}

// A pull of 60 past the top shows as -30 while the finger is down, and the release brings it back
// to 0. Without bounce the content does not move at all.
TEST(ScrollView, BounceFollowsPastTheEndAtHalfSpeedWhileHeld) {
    ScrollRig rig(true);
    rig.e.touchBegan(300, 200);
    rig.e.touchMoved(300, 260);
    EXPECT_DOUBLE_EQ(rig.view->scrollPosition().y, -30);
    rig.e.touchEnded(300, 260);
    EXPECT_DOUBLE_EQ(rig.view->scrollPosition().y, 0);

    ScrollRig stiff(false);
    stiff.e.touchBegan(300, 200);
    stiff.e.touchMoved(300, 260);
    EXPECT_DOUBLE_EQ(stiff.view->scrollPosition().y, 0);
    stiff.e.touchEnded(300, 260);
}

TEST(ScrollView, ScrollToIsKeptWithinTheContentAndTapsReachScrolledRows) {
    ScrollRig rig(false);
    rig.view->scrollTo(0, 5000);
    EXPECT_DOUBLE_EQ(rig.view->scrollPosition().y, 1700);
    EXPECT_DOUBLE_EQ(rig.view->maxScrollY(), 1700);
    // This also moves the button to stage y 50 + 100 - 880 = -730, so the tap must not count for
    // it.
    rig.view->scrollTo(0, 880);
    // The row at content y 1000 now sits at stage y 50 + 1000 - 880.
    rig.e.tap(300, 170);
    EXPECT_EQ(rig.buttonTaps, 0);
    rig.view->scrollToTop();
    rig.e.tap(300, 150);
    EXPECT_EQ(rig.buttonTaps, 1);
    // 100 - 300 would be negative; the maximum stops at 0.
    rig.view->setScrollSize(400, 100);
    EXPECT_DOUBLE_EQ(rig.view->maxScrollY(), 0) << "content shorter than the view does not scroll";
}

TEST(ScrollView, ContentOutsideTheWindowIsClippedAndTakesNoTap) {
    ScrollRig rig(false);
    int outside = 0;
    // Content y 500 is stage y 550, while the window ends at 350. After scrolling by 400 the box
    // is at 150 and can be tapped.
    auto far = engine::newRect(&rig.view->content(), 200, 500, 100, 40, engine::Color{0, 0, 1, 1});
    far->onTap([&](const engine::TouchEvent&) {
        ++outside;
        return true;
    });
    rig.e.tap(300, 550);  // below the view's window
    EXPECT_EQ(outside, 0);
    rig.view->scrollTo(0, 400);
    rig.e.tap(300, 150);
    EXPECT_EQ(outside, 1);
}

}  // namespace

TEST(ScrollView, APressLeavesContentThatCodeMovedPastTheEnd) {
    ScrollRig rig(true, 600);  // at most 300 to scroll
    // The content's y is the negated scroll position, so this means 900, far past the maximum of
    // 300. A press and release without movement must not pull it back.
    rig.view->content().y = -900;  // as an animated scroll of code may leave it
    rig.e.tap(300, 200);
    EXPECT_DOUBLE_EQ(rig.view->scrollPosition().y, 900);
    // A drag brings it back within the ends.
    rig.e.drag(300, 200, 300, 150);
    EXPECT_DOUBLE_EQ(rig.view->scrollPosition().y, 300);
}
