#include "Classes/Rewards/LevelProgressScreen.h"
#include "Classes/Rewards/LevelScrollView.h"
#include "support/HeadlessApp.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

#include <algorithm>

using Classes::Rewards::LevelProgressScreen;
using Classes::Rewards::LevelScrollView;

namespace {

// A level map host on its own bus and parent group on the stage of a headless app.
struct LevelMapRig {
    HeadlessApp h;
    engine::Bus scene;
    std::shared_ptr<engine::Group> parent = engine::newGroup(&h.engine().stage(), "levelParent");
    LevelProgressScreen screen{h.app()};
    std::vector<engine::Event> sceneEvents;
    engine::ListenerHandle recorder = scene.listen("onGameState", [this](const engine::Event& e) { sceneEvents.push_back(e); });

    LevelMapRig() { screen.init({.scene = &scene, .disp = parent.get()}); }
    void openMap() { scene.dispatch("onGameState", "levels"); }
};

}  // namespace

TEST(LevelProgressScreen, IdleUntilTheLevelsPhase) {
    LevelMapRig rig;
    rig.scene.dispatch("onGameState", "newReward");
    EXPECT_EQ(rig.screen.scrollView(), nullptr);
    EXPECT_EQ(rig.h.find("levelScrollView"), nullptr);
}

TEST(LevelProgressScreen, LevelsBuildsTheMapAndClearsTheTitle) {
    LevelMapRig rig;
    rig.screen.hide();
    rig.h.engine().log().clear();
    rig.openMap();

    ASSERT_NE(rig.screen.scrollView(), nullptr);
    EXPECT_TRUE(rig.screen.group->isVisible);
    EXPECT_EQ(rig.h.engine().log().count("scroll fired"), 1u);
    // The map goes into the same parent group as the screen, not inside the screen's group.
    auto* map = rig.screen.scrollView()->group.get();
    EXPECT_EQ(map->parent(), rig.parent.get());

    auto text = std::find_if(rig.sceneEvents.begin(), rig.sceneEvents.end(),
                             [](const engine::Event& e) { return e.phase == "text"; });
    ASSERT_NE(text, rig.sceneEvents.end());
    EXPECT_EQ(text->fields.value("text", std::string("missing")), "");
}

TEST(LevelProgressScreen, ScrollViewShapeAndSlicesTopToBottom) {
    LevelMapRig rig;
    rig.openMap();
    auto& view = *rig.screen.scrollView()->scrollView();
    const auto& opt = view.options();
    EXPECT_EQ(opt.left, 0);
    EXPECT_EQ(opt.top, 0);
    EXPECT_EQ(opt.width, 1024);
    EXPECT_EQ(opt.height, 768);
    EXPECT_EQ(view.scrollWidth(), 1024);
    EXPECT_EQ(view.scrollHeight(), 6792);
    EXPECT_FALSE(opt.horizontalScrollDisabled);
    EXPECT_FALSE(opt.verticalScrollDisabled);
    EXPECT_FALSE(opt.isBounceEnabled);
    EXPECT_EQ(opt.friction, 0.5);
    EXPECT_TRUE(opt.backgroundColor.has_value());

    // Row i from the top holds the slice with digit 9 - i, top-left corner at (0, 849 (i - 1)).
    const auto& slices = view.content().children();
    ASSERT_EQ(slices.size(), 8u);
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        auto* img = dynamic_cast<engine::Image*>(slices[i - 1].get());
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->path, "images/levelprogress/00" + std::to_string(9 - i) + "_map_slice.png");
        EXPECT_EQ(img->w, 1024);
        EXPECT_EQ(img->h, 849);
        EXPECT_DOUBLE_EQ(img->x - img->anchorX * img->w, 0);
        EXPECT_DOUBLE_EQ(img->y - img->anchorY * img->h, 849.0 * (i - 1));
    }
}

TEST(LevelProgressScreen, DragScrollsWithoutBounceAndHideSwitchesTouchesOff) {
    LevelMapRig rig;
    rig.openMap();
    auto* levels = rig.screen.scrollView();
    auto& view = *levels->scrollView();
    EXPECT_TRUE(levels->active());

    // Dragging down at the top would only bounce; without bounce the map stays put.
    rig.h.engine().drag(500, 200, 500, 600);
    rig.h.advance(100);
    EXPECT_EQ(view.scrollPosition().y, 0);

    rig.h.engine().drag(500, 600, 500, 200);
    rig.h.advance(100);
    double scrolled = view.scrollPosition().y;
    EXPECT_GT(scrolled, 0);

    levels->hide();
    EXPECT_FALSE(levels->active());
    EXPECT_FALSE(levels->group->isVisible);
    EXPECT_FALSE(view.hasTouchListeners());
}

TEST(LevelProgressScreen, SecondLevelsReplacesTheMap) {
    LevelMapRig rig;
    rig.openMap();
    rig.openMap();
    int maps = 0;
    for (auto& child : rig.parent->children())
        if (auto* g = dynamic_cast<engine::Group*>(child.get()); g && g->find("levelScrollView")) ++maps;
    EXPECT_EQ(maps, 1);
}

TEST(LevelProgressScreen, ShowAndHideSetVisibility) {
    LevelMapRig rig;
    rig.screen.hide();
    EXPECT_FALSE(rig.screen.group->isVisible);
    rig.screen.show();
    EXPECT_TRUE(rig.screen.group->isVisible);
}

// The map as the child sees it; kept in PEMDOR_SHOT_DIR when that names a folder.
TEST(LevelProgressScreen, MapPicture) {
    LevelMapRig rig;
    rig.openMap();
    const char* dir = std::getenv("PEMDOR_SHOT_DIR");
    auto out = (dir ? std::filesystem::path(dir) : rig.h.root()) / "levelmap.png";
    ASSERT_TRUE(savePicture(rig.h.engine(), out));
    EXPECT_GT(std::filesystem::file_size(out), 0u);

    // Across the seam of two slices, where the path runs on from one into the next.
    rig.screen.scrollView()->scrollView()->scrollTo(0, 849 * 7 - 384);
    auto seam = (dir ? std::filesystem::path(dir) : rig.h.root()) / "levelmap-seam.png";
    ASSERT_TRUE(savePicture(rig.h.engine(), seam));
}
