/*
 * Checks the training menu from the button that opens it to the activity a tile starts, then the
 * character shown beside the tiles. The rig sets the button up on the main menu, and open() taps
 * it and waits; the length of that wait decides whether the tiles are still falling or already in
 * place. A tile tap passes its choice to the activity through the shared settings, so the order of
 * writes and events is part of what is tested. The character tests work on frame lists and on
 * events sent over the app's bus.
 */
#include "Classes/MainMenu/TrainingBtn.h"
#include "support/ExtrasRig.h"
#include "Classes/Game/Controller.h"
#include "scenegame.h"
#include "scenetrainingmenu.h"
#include "support/Picture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct TrainingRig : ExtrasRig {
    Classes::MainMenu::TrainingBtn btn{h.app()};
    TrainingRig() { btn.init({.scene = &h.app().scenes().current()->bus, .disp = menuView()}); }
    // The wait picks the state a test sees: at 100 ms the tiles are still above their places, by
    // 1000 ms they stand.
    void open(double wait = 600) {
        ASSERT_TRUE(h.tapNamed("trainingBtn"));
        h.advance(wait);
        ASSERT_EQ(h.app().scenes().currentName(), "scenetrainingmenu");
    }
};

TEST(SceneTrainingMenu, TwelveTilesDropToTheirPlaces) {
    TrainingRig r;
    r.open(100);
    const auto& tiles = trainingTiles();
    ASSERT_EQ(tiles.size(), 12u);
    // This pass also proves that each tile exists, which lets the second pass use the lookups
    // without another null check.
    for (auto& t : tiles) {
        auto* o = r.h.find(t.name);
        ASSERT_NE(o, nullptr) << t.name;
        EXPECT_LT(o->y, t.y) << t.name;  // still dropping
    }
    r.h.advance(900);
    for (auto& t : tiles) {
        auto* o = r.h.find(t.name);
        EXPECT_DOUBLE_EQ(o->x, t.x) << t.name;
        EXPECT_DOUBLE_EQ(o->y, t.y) << t.name;
        EXPECT_DOUBLE_EQ(o->width(), t.w) << t.name;
    }
}

TEST(SceneTrainingMenu, ButtonSendsItsSoundAndSlides) {
    TrainingRig r;
    r.h.clearEvents();
    r.open();
    ASSERT_FALSE(r.h.appEvents().empty());
    EXPECT_EQ(r.h.appEvents().front().fields.value("button", ""), "training");
    EXPECT_EQ(r.count("musicPlay"), 1u);
}

TEST(SceneTrainingMenu, ATileTapRunsTheFiveStepsInOrder) {
    struct Case {
        const char* tile;
        double wait;  // after the slide: 150 ms while the tiles still drop, 1000 once they stand
    };
    // The last tile of a column lies above the others while they fall together.
    for (auto c : {Case{"spelling", 1000}, Case{"bubbleSets", 1000}, Case{"patternsHard", 150},
                   Case{"missingNumber", 150}}) {
        TrainingRig r;
        r.open(c.wait);
        (*r.h.app().ztSettings)["numberOfQuestionsRight"] = 7;
        // The earlier choice is kept so the listener can show that it was still in the settings
        // when the click went out.
        const std::string before = r.h.app().ztSettings->getString("training");
        std::vector<std::string> order;
        // The listener reads the settings while the event is being delivered, so it records what
        // had been written by then. Reading them after the tap would show only the final values
        // and say nothing about order. The count starts at 7 so that a 0 can only come from the
        // tap.
        auto probe = r.h.app().app.listen("onGameState", [&](const engine::Event& e) {
            if (e.phase == "button") {
                order.push_back("button:" + e.fields.value("button", ""));
                order.push_back("right=" + std::to_string(static_cast<int>(r.h.app().ztSettings->getNumber("numberOfQuestionsRight"))));
                order.push_back("training=" + r.h.app().ztSettings->getString("training"));
            }
        });
        ASSERT_TRUE(r.h.tapNamed(c.tile));
        // The count is cleared before the click, the pick stored after it.
        EXPECT_EQ(order, (std::vector<std::string>{"button:play", "right=0", "training=" + before}));
        EXPECT_EQ(r.h.app().ztSettings->getString("training"), c.tile);
        r.h.advance(700);
        EXPECT_EQ(r.h.app().scenes().currentName(), "scenegame") << c.tile;
        // "spelling" is a subject the controller knows; any other tile plays the mixed run.
        auto* game = dynamic_cast<SceneGame*>(r.h.app().scenes().current());
        ASSERT_NE(game, nullptr);
        ASSERT_NE(game->controller(), nullptr);
        std::set<std::string> drawn;
        // Thirty draws go into a set, so repeats vanish: a subject of its own leaves one entry,
        // while the mixed run must leave at least four.
        for (int q = 0; q < 30; ++q) drawn.insert(game->controller()->subjectDraw(c.tile));
        if (std::string(c.tile) == "spelling") EXPECT_EQ(drawn, (std::set<std::string>{"newSpelling"}));
        else EXPECT_GT(drawn.size(), 3u) << c.tile;
    }
}

TEST(SceneTrainingMenu, HomeWithAnEmptyLastMenuGoesToTheMainMenu) {
    // A stored name that no scene has leads to the main menu just as an empty one does, so a stale
    // setting cannot strand the player here.
    for (const char* last : {"", "noSuchScene"}) {
        TrainingRig r;
        r.open();
        (*r.h.app().ztSettings)["lastMenu"] = last;
        ASSERT_TRUE(r.h.tapNamed("homeBtn"));
        r.h.advance(700);
        EXPECT_EQ(r.h.app().scenes().currentName(), "scenemenu") << last;
    }
}

TEST(SceneTrainingMenu, UnknownSceneIsLoggedAndTheCurrentOneStays) {
    TrainingRig r;
    r.open();
    EXPECT_FALSE(r.h.app().scenes().gotoScene("noSuchScene"));
    r.h.advance(100);
    EXPECT_EQ(r.h.app().scenes().currentName(), "scenetrainingmenu");
    EXPECT_GE(r.loggedContaining("noSuchScene"), 1u);
}

TEST(SceneTrainingMenu, SecondEntryDropsTheTilesAgain) {
    TrainingRig r;
    r.open(1000);
    ASSERT_TRUE(r.h.tapNamed("homeBtn"));
    r.h.advance(700);
    ASSERT_EQ(r.h.app().scenes().currentName(), "scenemenu");
    // The main menu was built afresh on the way back, so the button has to be set up again on the
    // new scene's bus and view before it can be tapped.
    r.btn.init({.scene = &r.h.app().scenes().current()->bus, .disp = r.menuView()});
    r.open(100);
    // The tile had come to rest on the first visit. Finding it high up again 100 ms after the tap
    // shows that the drop starts over.
    EXPECT_LT(r.h.find("spelling")->y, 450);
}

TEST(SceneTrainingMenu, Picture) {
    TrainingRig r;
    r.open(1000);
    EXPECT_TRUE(savePicture(r.h.engine(), shotPath(ownShotDir(), "scenetrainingmenu.png")));
}

}  // namespace

#include "Classes/Game/CharacterAnims.h"
#include "Classes/Game/CharacterAnims2.h"

namespace {

TEST(TrainingCharacter, EveryFrameStaysWithinTheSheet) {
    ExtrasRig r;
    Classes::Game::CharacterAnims c(r.h.app());
    auto sheet = Classes::Game::CharacterAnims2::sheet();
    ASSERT_EQ(sheet->frameCount(), 35);
    struct Case {
        const char* name;
        size_t frames;
    };
    auto seqs = c.sequences(*sheet);
    for (auto want : {Case{"blinking", 28}, Case{"yes", 19}, Case{"no", 15}, Case{"standing", 1}}) {
        auto it = std::find_if(seqs.begin(), seqs.end(), [&](auto& s) { return s.name == want.name; });
        ASSERT_NE(it, seqs.end()) << want.name;
        EXPECT_EQ(it->frames.size(), want.frames) << want.name;
        // Frames are numbered from 1, so 35 is the last valid frame of a 35-frame sheet and 0 is
        // not one.
        for (int f : it->frames) {
            EXPECT_GE(f, 1);
            EXPECT_LE(f, 35);
        }
    }
    // Nothing logged so far, so the single line counted at the end must come from the smaller
    // sheet.
    EXPECT_EQ(r.loggedContaining("past the sheet"), 0u);
    // A smaller sheet than the names need: the frames are kept within it, with one line.
    engine::ImageSheet small;
    small.frames.resize(10);
    for (auto& s : c.sequences(small))
        for (int f : s.frames) EXPECT_LE(f, 10);
    EXPECT_EQ(r.loggedContaining("past the sheet"), 1u);
}

TEST(TrainingCharacter, StandsAtTheLowerLeftAndReacts) {
    ExtrasRig r;
    r.h.app().scenes().gotoScene("scenetrainingmenu");
    r.h.advance(100);
    auto* sprite = dynamic_cast<engine::Sprite*>(r.h.find("characterSprite"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_DOUBLE_EQ(sprite->x, 130);
    EXPECT_DOUBLE_EQ(sprite->y, 570);
    EXPECT_EQ(sprite->sequence(), "blinking");
    // The reaction is sent on the app's bus rather than the scene's, and the sprite changes
    // sequence during the dispatch, before the clock moves.
    r.h.app().app.dispatch("onGameState", "onCorrectAnswer");
    EXPECT_EQ(sprite->sequence(), "yes");
}

}  // namespace
