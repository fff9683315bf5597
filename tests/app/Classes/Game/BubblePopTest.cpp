/*
 * Checks the bubble bursts and the game boards by sending phases to the scene and looking at what
 * stands on the stage afterwards. A burst is followed from its creation through its flight to its
 * removal, including the case where its owner is destroyed first. Time passes only when a test
 * advances the app, so the ages of bursts can be reckoned exactly from the calls. The boards are
 * checked by how many remain after a series of show and hide phases, and by the size and place of
 * the top one.
 */
#include "Classes/Game/BubblePop.h"
#include "Classes/Game/GameBoard.h"
#include "support/ActivityRig.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

namespace {

// Searches the whole stage by name, because the bubbles are placed on the stage itself rather than
// in a group of the test.
size_t bubblesOn(engine::Group& stage) { return stage.findAll("bubble").size(); }

TEST(BubblePop, FiveBurstsOf56EachGoneWithin400ms) {
    ActivityRig r;
    Classes::Game::BubblePop pop(r.h.app());
    pop.init({.scene = &r.scene, .disp = r.layer.get()});
    EXPECT_FALSE(pop.group->isVisible);
    auto& stage = r.h.engine().stage();
    for (int i = 0; i < 5; ++i) {
        r.send("ballonPop", {{"x", 300 + 140 * i}, {"y", 350}});
        EXPECT_TRUE(pop.group->isVisible);
        // The burst before is 300 ms old and still there; the one before that has gone.
        EXPECT_EQ(bubblesOn(stage), i == 0 ? 56u : 112u) << i;
        r.h.advance(300);
    }
    // The last burst is now 300 + 120 = 420 ms old, past the 400 ms limit.
    r.h.advance(120);
    EXPECT_EQ(bubblesOn(stage), 0u);
}

TEST(BubblePop, BubblesFlyInTheBurstWorldWithTheirBodies) {
    ActivityRig r;
    auto world = std::make_shared<Classes::Game::BurstWorld>();
    Classes::Game::BubblePop pop(r.h.app(), world);
    pop.init({.scene = &r.scene, .disp = r.layer.get()});
    r.send("ballonPop", {{"x", 500}, {"y", 300}});
    auto& stage = r.h.engine().stage();
    auto all = stage.findAll("bubble");
    ASSERT_EQ(all.size(), 56u);
    // The last bubble found is also the stage's last child. Later children are drawn over earlier
    // ones.
    EXPECT_EQ(stage.children().back().get(), all.back());  // above everything
    for (auto* b : all) {
        auto* c = dynamic_cast<engine::Circle*>(b);
        EXPECT_GE(c->radius, 15);
        EXPECT_LE(c->radius, 35);
        // Bubbles start 10 to the right of the point sent, and 10 below it, which is why the
        // movement check further down compares with 510 and 310.
        EXPECT_DOUBLE_EQ(c->x, 510);
        EXPECT_DOUBLE_EQ(c->alpha, 0.3);
    }
    ASSERT_NE(pop.flight(), nullptr);
    for (auto& p : pop.flight()->pieces()) {
        EXPECT_EQ(p.category, 4);
        EXPECT_EQ(p.mask, 8);
        EXPECT_GE(p.vx, -650);
        EXPECT_LE(p.vx, 650);
    }
    r.h.advance(50);
    size_t moved = 0;
    // Adds one for each bubble that has left its start in either direction. At least 51 of the 56
    // must have moved, which leaves room for a few that barely do.
    for (auto* b : stage.findAll("bubble")) moved += b->x != 510 || b->y != 310;
    EXPECT_GT(moved, 50u);
}

TEST(BubblePop, GoingAwayTakesItsBubblesOffTheStage) {
    ActivityRig r;
    auto pop = std::make_unique<Classes::Game::BubblePop>(r.h.app());
    pop->init({.scene = &r.scene, .disp = r.layer.get()});
    r.send("ballonPop", {{"x", 500}, {"y", 300}});
    pop.reset();
    EXPECT_EQ(bubblesOn(r.h.engine().stage()), 0u);
    // Runs past the 400 ms life of the burst with its owner gone, so a timer left behind would
    // fire here.
    r.h.advance(500);
}

TEST(GameBoard, ShowAndHideStackBoards) {
    struct Case {
        std::vector<const char*> phases;
        size_t boards;
    };
    // init puts up one board, showBoard adds another on top, and hideBoard removes the whole
    // stack. So two shows after init give 3, a show and then a hide gives 0, and a hide and then a
    // show gives 1.
    const Case cases[] = {
        {{}, 1},
        {{"showBoard"}, 2},
        {{"hideBoard", "showBoard"}, 1},
        {{"showBoard", "showBoard"}, 3},
        {{"showBoard", "hideBoard"}, 0},
    };
    for (auto& c : cases) {
        ActivityRig r;
        Classes::Game::GameBoard board(r.h.app());
        board.init({.scene = &r.scene, .disp = r.layer.get()});
        for (auto* p : c.phases) r.send(p);
        EXPECT_EQ(board.group->findAll("gameBoard").size(), c.boards) << c.phases.size();
        if (c.boards == 0) continue;
        auto* top = dynamic_cast<engine::Image*>(board.board.get());
        ASSERT_NE(top, nullptr);
        // The last phase decides which board is on top: the one from showBoard is 1000 by 541, the
        // one from init 850 wide and centred at 0.45 of the screen's 768 height, or 345.6.
        if (!c.phases.empty() && std::string(c.phases.back()) == "showBoard") {
            EXPECT_DOUBLE_EQ(top->w, 1000);
            EXPECT_DOUBLE_EQ(top->h, 541);
            EXPECT_DOUBLE_EQ(top->x, 512);
            EXPECT_DOUBLE_EQ(top->y, 350);
            EXPECT_TRUE(board.group->isVisible);
        } else {
            EXPECT_DOUBLE_EQ(top->w, 850);
            EXPECT_DOUBLE_EQ(top->y, 0.45 * 768);
        }
    }
}

TEST(BubblePop, Picture) {
    ActivityRig r;
    Classes::Game::BubblePop pop(r.h.app());
    pop.init({.scene = &r.scene, .disp = r.layer.get()});
    r.send("ballonPop", {{"x", 400}, {"y", 350}});
    // The two bursts are 60 ms apart and the picture comes 60 ms after the second, so both are in
    // flight at ages 120 and 60 ms.
    r.h.advance(60);
    r.send("ballonPop", {{"x", 640}, {"y", 350}});
    r.h.advance(60);
    EXPECT_TRUE(savePicture(r.h.engine(), shotPath(ownShotDir(), "bubblepop.png")));
}

}  // namespace
