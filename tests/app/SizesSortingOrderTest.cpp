/*
 * Drives the sorting game through real drags: five balloons of shuffled sizes stand in slots 2 to
 * 6, between two fixed ones off screen, and must be brought into rising order. A question begins
 * with start(), and slots may be read only after it. Drags then swap neighbours until the row is
 * solved, which sends the right answer, pops the balloons in turn and finishes the question. Time
 * moves only when a test advances it, so the checks can fall between two pops.
 */
#include "Classes/Game/BubblePop.h"
#include "SizesSortingOrder.h"
#include "support/ActivityRig.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The seven slots' x, slot 1 to 7 (index 0 unused): the two ends lie off screen.
constexpr double kSlotX[] = {0, -300, 300, 440, 580, 720, 860, 1860};

// Puts the game and the balloon pops on the same scene and layer, so both receive what the scene
// sends. The app helper comes from the base class and so exists before these two members are built
// from it.
struct SortRig : ActivityRig {
    SizesSortingOrder act{h.app()};
    Classes::Game::BubblePop pop{h.app()};
    SortRig() {
        act.init({.scene = &scene, .disp = layer.get()});
        pop.init({.scene = &scene, .disp = layer.get()});
    }
    void start() { send("newSizesSortingOrder"); }
    // The numbers from left to right, index 0 being slot 2. An empty slot gives -1, which no
    // balloon carries.
    std::vector<double> row() {
        std::vector<double> out;
        for (int s = 2; s <= 6; ++s) out.push_back(act.slot(s) ? act.slot(s)->number : -1);
        return out;
    }
    // Drags the balloon of slot s to x and lets it go; then the slides finish.
    void dragSlot(int s, double toX, int steps = 30) {
        // The image is fetched before the drag and the drag keeps its y, so the balloon moves
        // along the row only.
        auto& img = *act.slot(s)->image;
        h.engine().drag(img.x, img.y, toX, img.y, steps);
        h.advance(450);
    }
    // Puts the row in order by dragging, the way a child would: the largest first, to the right.
    void sortByDrags() {
        // A selection sort from the right. With 1.3, 0.8, 1, 0.6, 1.2 the 1.3 goes from slot 2 to
        // x 900, giving 0.8, 1, 0.6, 1.2, 1.3. At end 5 the largest is already in place; then 1
        // goes to x 620 and 0.8 to x 480, and the row is sorted.
        for (int end = 6; end >= 2; --end) {
            int best = 2;
            for (int s = 2; s <= end; ++s)
                if (act.slot(s)->number > act.slot(best)->number) best = s;
            // Aims 40 beyond the slot's centre so that the balloon gets past the neighbour
            // standing there. Once the row is solved no further drag is made.
            if (best != end && !act.solved()) dragSlot(best, kSlotX[end] + 40);
        }
    }
};

TEST(SizesSortingOrder, ShuffleIsInPlaceAndKeepsTheOrderForTheNextQuestion) {
    SortRig r;
    std::vector<std::vector<double>> seen;
    for (int q = 0; q < 6; ++q) {
        r.start();
        auto sizes = r.act.sizes();
        EXPECT_EQ(r.row(), sizes);
        auto sorted = sizes;
        std::sort(sorted.begin(), sorted.end());
        // Sorting a copy shows that the shuffle neither loses nor doubles a size, whatever the
        // order.
        EXPECT_EQ(sorted, (std::vector<double>{0.6, 0.8, 1, 1.2, 1.3}));
        seen.push_back(sizes);
        for (int s = 2; s <= 6; ++s) EXPECT_DOUBLE_EQ(r.act.slot(s)->image->xScale, sizes[s - 2]);
        r.act.leaveScene();
    }
    // A single repeat of the first order is allowed by chance; only six equal orders in a row
    // fail.
    EXPECT_GT(std::count_if(seen.begin() + 1, seen.end(), [&](auto& v) { return v != seen[0]; }), 0);
}

TEST(SizesSortingOrder, ShuffleDrawsFromTheWholeFrontOfTheList) {
    SortRig r;
    std::vector<int> firstAt(5, 0);
    for (int i = 0; i < 500; ++i) {
        std::vector<double> v = {0, 1, 2, 3, 4};
        SizesSortingOrder::shuffle(r.h.app(), v);
        // The values 0 to 4 equal their starting places, so the value now in front tells which
        // place it was drawn from.
        ++firstAt[static_cast<int>(v[0])];
    }
    for (int n : firstAt) EXPECT_GT(n, 60);  // each about 100 of 500
}

TEST(SizesSortingOrder, StartBuildsSevenBalloonsAndSendsTheTitle) {
    SortRig r;
    r.start();
    EXPECT_EQ(r.scenePhases(), (std::vector<std::string>{"newSizesSortingOrder", "text"}));
    EXPECT_EQ(r.sceneEvents[1].fields.value("text", ""), "Put the Numbers in order");
    EXPECT_EQ(r.sceneEvents[1].fields.value("place", ""), "counting");
    // The end numbers lie outside the range 0.6 to 1.3, so a sorted middle is in order across all
    // seven slots.
    EXPECT_DOUBLE_EQ(r.act.slot(1)->number, 0);
    EXPECT_DOUBLE_EQ(r.act.slot(7)->number, 100);
    for (int s = 1; s <= 7; ++s) {
        EXPECT_DOUBLE_EQ(r.act.slot(s)->image->x, kSlotX[s]);
        EXPECT_DOUBLE_EQ(r.act.slot(s)->image->y, 400);
        EXPECT_EQ(r.act.slot(s)->id, s);
    }
    EXPECT_TRUE(r.h.app().ztSettings->getBool("piecesTouchable"));
}

TEST(SizesSortingOrder, DraggingPastANeighbourSwapsThemOneAtATime) {
    SortRig r;
    r.start();
    const auto before = r.row();
    auto* first = r.act.slot(2);
    // 600 in 60 steps is 10 a step, small against the 140 between slots, so the neighbours are
    // passed one by one.
    r.dragSlot(2, 900, 60);  // from the far left to the far right
    EXPECT_EQ(r.act.slot(6), first);
    EXPECT_DOUBLE_EQ(first->image->x, kSlotX[6]);
    // Each balloon it passed slid one slot to the left.
    auto after = r.row();
    // The balloons from slots 3 to 6 now stand in 2 to 5, so each number is found one index lower
    // than before.
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(after[i], before[i + 1]);
    for (int s = 2; s <= 5; ++s) EXPECT_DOUBLE_EQ(r.act.slot(s)->image->x, kSlotX[s]);
}

TEST(SizesSortingOrder, ReleaseTable) {
    struct Case {
        const char* what;
        double dx, dy;  // where the balloon is let go, from its slot
    };
    // Slots are 140 apart, so letting go 50 to the left, at 530, is still nearer to slot 4 at 580
    // than to slot 3 at 440. All three cases must return to the same slot and height.
    for (auto c : {Case{"beside its slot", 30, 40}, Case{"far above", 0, -300}, Case{"a little left", -50, 0}}) {
        SortRig r;
        r.start();
        auto* b = r.act.slot(4);
        auto& img = *b->image;
        r.h.engine().drag(img.x, img.y, img.x + c.dx, img.y + c.dy, 10);
        r.h.advance(450);
        EXPECT_EQ(r.act.slot(4), b) << c.what;
        EXPECT_DOUBLE_EQ(img.x, kSlotX[4]) << c.what;
        EXPECT_DOUBLE_EQ(img.y, 400) << c.what;
    }
}

TEST(SizesSortingOrder, EndBalloonsNeverMove) {
    SortRig r;
    r.start();
    // Pulls the outermost movable balloons towards the screen's two edges, where a swap with an
    // end balloon would show.
    r.dragSlot(2, 0, 30);
    r.dragSlot(6, 1023, 30);
    EXPECT_DOUBLE_EQ(r.act.slot(1)->image->x, -300);
    EXPECT_DOUBLE_EQ(r.act.slot(7)->image->x, 1860);
    EXPECT_DOUBLE_EQ(r.act.slot(1)->number, 0);
    EXPECT_DOUBLE_EQ(r.act.slot(7)->number, 100);
}

TEST(SizesSortingOrder, InOrderPopsFiveBalloonsAndEndsOnce) {
    SortRig r;
    r.start();
    r.h.clearEvents();
    r.sortByDrags();
    ASSERT_TRUE(r.act.solved());
    EXPECT_EQ(r.h.phases(), (std::vector<std::string>{"onCorrectAnswer"}));
    EXPECT_TRUE(r.h.phases("onQVState").empty());
    // Cleared after the solving, so the counts below cover the pops alone; none has come yet, as
    // the first is due 600 ms after the last release.
    r.sceneEvents.clear();
    r.h.clearEvents();
    // A second drag during the pops changes nothing and gives no second right answer.
    r.h.engine().drag(580, 400, 300, 400, 10);
    r.h.advance(3200);
    std::vector<double> popX;
    for (auto& e : r.sceneEvents)
        if (e.phase == "ballonPop") {
            popX.push_back(e.num("x"));
            EXPECT_DOUBLE_EQ(e.num("y"), 350);
        }
    // The pops run from left to right, one at each slot's x.
    EXPECT_EQ(popX, (std::vector<double>{300, 440, 580, 720, 860}));
    EXPECT_EQ(r.count("button"), 5u);
    EXPECT_EQ(r.count("onCorrectAnswer"), 0u);
    EXPECT_EQ(r.sceneCount("questionFinished"), 1u);
    // A further wait, to show that the question is not finished a second time.
    r.h.advance(3000);
    EXPECT_EQ(r.sceneCount("questionFinished"), 1u);
}

TEST(SizesSortingOrder, PopsComeAtTheirTimesAndHomeCancelsThem) {
    SortRig r;
    r.start();
    r.sortByDrags();
    ASSERT_TRUE(r.act.solved());
    // The last drag let go 450 ms ago; the first pop comes at 600 ms, the second at 900 ms.
    r.h.advance(200);
    EXPECT_EQ(r.sceneCount("ballonPop"), 1u);
    // Sent 650 ms after the last release, between the first pop and the second.
    r.send("homeBtn");
    r.h.advance(4000);
    EXPECT_EQ(r.sceneCount("ballonPop"), 1u);
    EXPECT_EQ(r.sceneCount("questionFinished"), 0u);
    EXPECT_EQ(r.act.group->numChildren(), 0u);
}

TEST(SizesSortingOrder, TouchGateKeepsDragsFromStarting) {
    SortRig r;
    r.start();
    (*r.h.app().ztSettings)["piecesTouchable"] = false;
    auto* b = r.act.slot(2);
    // The same kind of drag that moves a balloon across the row in the swap test; here the closed
    // gate is the only difference.
    r.h.engine().drag(300, 400, 900, 400, 20);
    EXPECT_EQ(r.act.slot(2), b);
    EXPECT_DOUBLE_EQ(b->image->x, 300);
}

TEST(SizesSortingOrder, PictureWhileMoving) {
    SortRig r;
    r.start();
    auto& img = *r.act.slot(2)->image;
    r.h.engine().touchBegan(img.x, img.y);
    // Twelve moves of 20 right and 4 up end at 540, 352, past slot 3 at 440. The finger stays down
    // so that the picture shows a balloon in hand, and the release below uses the same point.
    for (int i = 1; i <= 12; ++i) r.h.engine().touchMoved(300 + 20 * i, 400 - 4 * i);
    r.h.advance(150);
    EXPECT_TRUE(savePicture(r.h.engine(), shotPath(ownShotDir(), "sizessorting.png")));
    r.h.engine().touchEnded(540, 352);
}

}  // namespace
