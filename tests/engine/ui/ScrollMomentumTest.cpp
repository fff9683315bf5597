// A flick on a frame-driven scroll view: the content coasts on, slows by the view's friction
// and stops, at the latest at the content's end; a finger that rests before lifting, a touch
// on coasting content and a view without frames throw nothing.
#include "engine/core/Engine.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

namespace {

struct FlickRig {
    engine::Engine e{engine::EngineOptions{}};
    std::shared_ptr<engine::ScrollView> view;
    std::vector<std::string> limits;

    explicit FlickRig(double scrollHeight, double friction = 0.972, bool driven = true) {
        engine::ScrollViewOptions o{.left = 100, .top = 50, .width = 400, .height = 300,
                                    .scrollHeight = scrollHeight, .horizontalScrollDisabled = true,
                                    .isBounceEnabled = false, .friction = friction};
        view = driven ? engine::newScrollView(&e.stage(), e.timers(), o) : engine::newScrollView(&e.stage(), o);
        view->onScroll([this](const engine::ScrollEvent& s) {
            if (s.limitReached) limits.push_back(s.direction);
        });
    }
    double y() const { return view->scrollPosition().y; }
    // An upward flick of 150 units over three frames (3 units per millisecond).
    void flickUp() { e.drag(300, 300, 300, 150, 3); }
    // Lets the content coast until it rests; the time it took.
    double settle() {
        double t = 0;
        while (view->coasting() && t < 20000) {
            e.advance(engine::Engine::kFrameMs);
            t += engine::Engine::kFrameMs;
        }
        return t;
    }
};

TEST(ScrollMomentum, AFlickCoastsSlowsAndStops) {
    FlickRig rig(6000);
    rig.flickUp();
    EXPECT_DOUBLE_EQ(rig.y(), 150) << "where the finger let go";
    ASSERT_TRUE(rig.view->coasting());
    EXPECT_NEAR(rig.view->velocity().y, 3.0, 0.05);
    rig.e.advance(100);
    double early = rig.y();
    double speedEarly = rig.view->velocity().y;
    EXPECT_GT(early, 150 + 200) << "about 50 units a frame at first";
    rig.e.advance(1000);
    double mid = rig.y();
    EXPECT_GT(mid, early);
    EXPECT_LT(rig.view->velocity().y, speedEarly * 0.3) << "friction slows it";
    double t = rig.settle();
    EXPECT_GT(t, 500);
    EXPECT_LT(t, 5000) << "it comes to rest";
    // 50 units in the first frame, each later one 0.972 of the one before: about 1780 in all.
    EXPECT_NEAR(rig.y(), 150 + 1780, 40);
    EXPECT_LT(rig.y(), rig.view->maxScrollY()) << "stopped before the end";
    double rest = rig.y();
    rig.e.advance(1000);
    EXPECT_DOUBLE_EQ(rig.y(), rest);
    EXPECT_TRUE(rig.limits.empty());
}

TEST(ScrollMomentum, FrictionDecidesHowFarItCoasts) {
    const struct {
        double friction;
        double minTravel, maxTravel;  // beyond the release point
    } cases[] = {
        {0.0, 0, 0},       // no coasting at all
        {0.9, 400, 500},   // 50 / (1 - 0.9) = 500, less the tail below the stop speed
        {0.972, 1700, 1800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.friction);
        FlickRig rig(6000, c.friction);
        rig.flickUp();
        rig.settle();
        EXPECT_GE(rig.y() - 150, c.minTravel);
        EXPECT_LE(rig.y() - 150, c.maxTravel);
    }
}

TEST(ScrollMomentum, CoastingStopsAtTheContentsEndsInBothDirections) {
    {
        FlickRig rig(1000);  // 700 to scroll
        rig.flickUp();
        rig.settle();
        EXPECT_DOUBLE_EQ(rig.y(), 700) << "held at the bottom, never past it";
        EXPECT_FALSE(rig.view->coasting());
        EXPECT_EQ(rig.limits, std::vector<std::string>{"bottom"});
        rig.e.advance(500);
        EXPECT_DOUBLE_EQ(rig.y(), 700);
    }
    {
        FlickRig rig(1000);
        rig.view->scrollTo(0, 400);
        rig.e.drag(300, 100, 300, 250, 3);  // downward flick: toward the top
        EXPECT_DOUBLE_EQ(rig.y(), 250);
        rig.settle();
        EXPECT_DOUBLE_EQ(rig.y(), 0);
        EXPECT_EQ(rig.limits, std::vector<std::string>{"top"});
    }
}

TEST(ScrollMomentum, NoThrowWithoutSpeed) {
    {
        SCOPED_TRACE("the finger rests before it lifts");
        FlickRig rig(6000);
        rig.e.touchBegan(300, 300);
        for (int y = 280; y >= 150; y -= 26) {
            rig.e.touchMoved(300, y);
            rig.e.advance(engine::Engine::kFrameMs);
        }
        rig.e.advance(200);
        rig.e.touchEnded(300, 150);
        EXPECT_FALSE(rig.view->coasting());
        rig.e.advance(500);
        EXPECT_DOUBLE_EQ(rig.y(), 150);
    }
    {
        SCOPED_TRACE("a view that the frames do not drive");
        FlickRig rig(6000, 0.972, false);
        rig.flickUp();
        rig.e.advance(500);
        EXPECT_DOUBLE_EQ(rig.y(), 150);
    }
    {
        SCOPED_TRACE("a press catches coasting content");
        FlickRig rig(6000);
        rig.flickUp();
        rig.e.advance(200);
        ASSERT_TRUE(rig.view->coasting());
        rig.e.touchBegan(300, 200);
        double caught = rig.y();
        rig.e.advance(300);
        EXPECT_DOUBLE_EQ(rig.y(), caught);
        rig.e.touchEnded(300, 200);
        rig.e.advance(300);
        EXPECT_DOUBLE_EQ(rig.y(), caught) << "a press throws nothing";
    }
    {
        SCOPED_TRACE("code that scrolls ends the coasting");
        FlickRig rig(6000);
        rig.flickUp();
        rig.e.advance(100);
        rig.view->scrollTo(0, 40);
        rig.e.advance(300);
        EXPECT_DOUBLE_EQ(rig.y(), 40);
    }
}

}  // namespace
