// The weekly report scrolls its Detailed Report with momentum: a flick coasts on after the
// finger lifts and stops, at the latest at the end of its content.
#include "app/QV/FamilyRun.h"
#include "engine/ui/ScrollView.h"

namespace {

TEST(StatsScroll, AFlickOnTheDetailedReportCoastsAndStopsAtTheEnd) {
    FamilyRun run;
    run.open();
    ASSERT_TRUE(run.h.tapNamed("selector_2"));  // "Detailed Report"
    run.h.advance(100);
    auto* view = dynamic_cast<engine::ScrollView*>(run.h.find("statsScroll"));
    ASSERT_NE(view, nullptr);
    ASSERT_GT(view->maxScrollY(), 300) << "the report is taller than the stage";

    // A moderate flick: it goes on beyond where the finger let go, then rests.
    run.h.engine().drag(500, 600, 500, 576, 4);
    double released = view->scrollPosition().y;
    EXPECT_NEAR(released, 24, 1e-6);
    run.h.advance(3000);
    double rested = view->scrollPosition().y;
    EXPECT_GT(rested, released + 100);
    EXPECT_LT(rested, view->maxScrollY());
    EXPECT_FALSE(view->coasting());

    // Hard flicks run on to the end of the 15768-high content and stop there.
    EXPECT_DOUBLE_EQ(view->maxScrollY(), 15768 - 768);
    for (int i = 0; i < 10 && view->scrollPosition().y < view->maxScrollY(); ++i) {
        run.h.engine().drag(500, 700, 500, 100, 3);
        run.h.advance(5000);
    }
    EXPECT_DOUBLE_EQ(view->scrollPosition().y, view->maxScrollY());
    EXPECT_FALSE(view->coasting());

    // And back up: it stops at the top.
    for (int i = 0; i < 10 && view->scrollPosition().y > 0; ++i) {
        run.h.engine().drag(500, 100, 500, 700, 3);
        run.h.advance(5000);
    }
    EXPECT_DOUBLE_EQ(view->scrollPosition().y, 0);
}

}  // namespace
