/*
 * Checks when a scroll view without bounce reports that its content has reached an end. A rig
 * records each scroll event in order, and the tests drag across the view and then compare the
 * directions of the events flagged as limits. Positions add up from drag to drag, so the order of
 * the drags matters.
 */
#include "engine/core/Engine.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LimitRig {
    engine::Engine e{engine::EngineOptions{}};
    std::shared_ptr<engine::ScrollView> view;
    std::vector<engine::ScrollEvent> heard;

    LimitRig() {
        view = engine::newScrollView(&e.stage(), {.left = 100, .top = 100, .width = 400, .height = 300,
                                                  .scrollHeight = 1000,
                                                  .horizontalScrollDisabled = true,
                                                  .isBounceEnabled = false});
        view->onScroll([this](const engine::ScrollEvent& ev) { heard.push_back(ev); });
    }
    std::vector<std::string> limits() const {
        std::vector<std::string> out;
        for (auto& ev : heard)
            if (ev.limitReached) out.push_back(ev.direction);
        return out;
    }
};

TEST(ScrollLimits, EachEndIsReportedOncePerArrival) {
    LimitRig r;
    r.e.drag(300, 380, 300, 120, 10);  // 260 down: not yet at the bottom (max 700)
    EXPECT_TRUE(r.limits().empty());
    // The position goes from 260 to 540, then 820 is cut to 700 and reported. The last drag starts
    // at the end already and adds no report.
    r.e.drag(300, 380, 300, 100, 10);
    r.e.drag(300, 380, 300, 100, 10);  // past the bottom: held there, reported once
    r.e.drag(300, 380, 300, 100, 10);
    EXPECT_EQ(r.limits(), (std::vector<std::string>{"bottom"}));
    // Each drag goes back 270: 700, 430, 160, then held at 0, so only the third reports the top.
    r.e.drag(300, 120, 300, 390, 10);
    r.e.drag(300, 120, 300, 390, 10);
    r.e.drag(300, 120, 300, 390, 10);
    EXPECT_EQ(r.limits(), (std::vector<std::string>{"bottom", "top"}));
}

TEST(ScrollLimits, PhasesFollowTheTouch) {
    LimitRig r;
    r.e.drag(300, 380, 300, 300, 4);
    ASSERT_GE(r.heard.size(), 3u);
    EXPECT_EQ(r.heard.front().phase, "began");
    EXPECT_EQ(r.heard.back().phase, "ended");
}

TEST(ScrollLimits, ScrollToTopReArmsTheTopEnd) {
    LimitRig r;
    // From 300 the first drag leaves 30 and the second arrives at 0.
    r.view->scrollTo(0, 300);
    r.e.drag(300, 120, 300, 390, 10);
    r.e.drag(300, 120, 300, 390, 10);
    EXPECT_EQ(r.limits(), (std::vector<std::string>{"top"}));
}

}  // namespace
