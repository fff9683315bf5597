/*
 * Opens scenecommoncore directly through the scene manager and checks its entry events, its
 * scrolling list, the pulse of its home button and the way out. The rig's open() switches scene,
 * lets about one frame pass and hands back the typed scene, which the tests then use to reach the
 * components. Two event channels matter here: the app-wide one that the rig records, and the
 * scene's own bus, which goes away with the scene.
 */
#include "Classes/CommonCore/HomeBtn.h"
#include "Classes/CommonCore/TableView.h"
#include "support/ExtrasRig.h"
#include "scenecommoncore.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

namespace {

struct CoreRig : ExtrasRig {
    using ExtrasRig::ExtrasRig;
    // Gives null when the switch failed or another kind of scene is current, so the result of
    // gotoScene needs no check of its own here.
    SceneCommonCore* open() {
        h.app().scenes().gotoScene("scenecommoncore");
        h.advance(20);
        return dynamic_cast<SceneCommonCore*>(h.app().scenes().current());
    }
};

TEST(SceneCommonCore, EntrySendsTheMusicVolumeThenTheBanner) {
    for (bool music : {true, false}) {
        CoreRig r;
        (*r.h.app().ztSettings)["music"] = music;
        r.h.clearEvents();
        ASSERT_NE(r.open(), nullptr);
        // The whole list is compared, so an extra event fails too. With music on it is
        // setMusicVolume, gameSceneOpened; with music off only gameSceneOpened remains.
        std::vector<std::string> want = {"gameSceneOpened"};
        if (music) want.insert(want.begin(), "setMusicVolume");
        EXPECT_EQ(r.h.phases(), want) << music;
        if (music) { EXPECT_DOUBLE_EQ(r.h.appEvents().front().fields.value("volume", 0.0), 0.2); }
    }
}

TEST(SceneCommonCore, FortyRowsReadMathAndScrollInsideThePanel) {
    CoreRig r;
    auto* s = r.open();
    auto* list = s->component<Classes::CommonCore::TableView>()->tableView.get();
    ASSERT_EQ(list->rowCount(), 40u);
    EXPECT_DOUBLE_EQ(list->x, 225);
    EXPECT_DOUBLE_EQ(list->y, 150);
    for (size_t i = 0; i < list->rowCount(); ++i) {
        auto* label = dynamic_cast<engine::Text*>(list->row(i).group->find("rowLabel"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, "Math");
        EXPECT_DOUBLE_EQ(list->row(i).group->y, 100.0 * i);
    }
    EXPECT_DOUBLE_EQ(list->maxScrollY(), 4000 - 500);
    // Twenty drags of 400 units add up to 8000, far more than the 3500 available, so the position
    // shows that scrolling stops at the limit.
    for (int i = 0; i < 20; ++i) r.h.engine().drag(500, 600, 500, 200, 10);
    EXPECT_DOUBLE_EQ(list->scrollPosition().y, 3500);
    // A finger resting on a row lights it; lifting it puts the row colour back.
    list->scrollTo(0, 0);
    // With the list's top at 150 and no scroll, y 260 is 110 units into the content. Rows are 100
    // high and counted from 0, so this is row 1.
    r.h.engine().touchBegan(500, 260);
    EXPECT_EQ(list->pressedRow(), 1);
    r.h.engine().touchEnded(500, 260);
    EXPECT_EQ(list->pressedRow(), -1);
}

TEST(SceneCommonCore, HomePulseTurnsAtFrames15And40And65) {
    CoreRig r;
    r.open();
    auto* s = dynamic_cast<SceneCommonCore*>(r.h.app().scenes().current());
    auto* home = s->component<Classes::CommonCore::HomeBtn>();
    ASSERT_NE(home, nullptr);
    // The button was made in the frame before; count from there.
    home->init({.scene = &s->bus, .disp = home->disp});
    std::vector<double> c{home->pulse()};
    for (int f = 0; f < 70; ++f) {
        r.h.advance(1000.0 / 60.0);
        c.push_back(home->pulse());
    }
    std::vector<int> turns;
    // Sample f is the pulse after f frames. A turn is where the steps before and after it have
    // opposite signs, which makes their product negative; both neighbours are needed, so the first
    // and last samples are left out.
    for (size_t f = 1; f + 1 < c.size(); ++f)
        if ((c[f] - c[f - 1]) * (c[f + 1] - c[f]) < 0) turns.push_back(static_cast<int>(f));
    EXPECT_EQ(turns, (std::vector<int>{15, 40, 65}));
    auto& btn = *home->homeBtn;
    // The button widens as it flattens: a pulse of 0.04 would give scales of 1.04 and 0.9.
    EXPECT_NEAR(btn.xScale, 1 + c.back(), 1e-12);
    EXPECT_NEAR(btn.yScale, 1 - 2.5 * c.back(), 1e-12);
}

TEST(SceneCommonCore, HomeGoesToTheSubjectMenuWhateverLastMenuHolds) {
    for (const char* last : {"", "scenemenu", "scenegame"}) {
        CoreRig r;
        (*r.h.app().ztSettings)["lastMenu"] = last;
        auto* s = r.open();
        std::vector<std::string> sceneBus;
        auto probe = s->bus.listen("onGameState", [&](const engine::Event& e) { sceneBus.push_back(e.phase); });
        r.h.clearEvents();
        ASSERT_TRUE(r.h.tapNamed("homeBtn"));
        auto phases = r.h.phases();
        // The next check copies the first three entries, which would run past the end of a shorter
        // list.
        ASSERT_GE(phases.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(phases.begin(), phases.begin() + 3),
                  (std::vector<std::string>{"button", "soundOff", "addTouch"}));
        EXPECT_EQ(sceneBus, (std::vector<std::string>{"homeBtn"}));
        // The listener hangs on the scene's own bus, so it is released while that bus still
        // exists; the slide that follows ends with the scene removed.
        probe.reset();
        r.h.advance(700);
        EXPECT_EQ(r.h.app().scenes().currentName(), "scenelevelmenu") << last;
        EXPECT_EQ(r.h.app().scenes().get("scenecommoncore"), nullptr);
    }
}

TEST(SceneCommonCore, Picture) {
    CoreRig r;
    r.open();
    r.h.advance(100);
    EXPECT_TRUE(savePicture(r.h.engine(), shotPath(ownShotDir(), "scenecommoncore.png")));
}

}  // namespace
