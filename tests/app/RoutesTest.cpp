/*
 * Walks the app from scene to scene by tapping named buttons on a virtual clock, then checks where
 * it ended up, which events went out and what the settings hold. Home follows the scene name
 * stored in lastMenu, so tests read that setting or overwrite it between taps. One test compares
 * listener, timer and tween totals before and after a long activity, and the last one checks the
 * height of the heading in the activity scene.
 */
#include "Classes/Game/HUD/HUDText.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>

TEST(Routes, MenuSubjectMenuActivityAndHomeAgain) {
    GameRun run;
    auto& zt = *run.h.app().ztSettings;
    EXPECT_EQ(zt.getString("lastMenu", "x"), "");
    run.enter("divide");
    EXPECT_EQ(zt.getString("training"), "divide");
    EXPECT_EQ(zt.getString("lastMenu"), "scenelevelmenu");
    EXPECT_EQ(run.h.app().scenes().get("scenemenu"), nullptr) << "the main menu removed itself";
    EXPECT_EQ(run.h.app().scenes().get("scenelevelmenu"), nullptr);
    run.h.clearEvents();
    ASSERT_TRUE(run.h.tapNamed("homeBtn"));
    EXPECT_EQ(run.h.phases(), (std::vector<std::string>{"button", "soundOff", "addTouch"}));
    // The slide home from an activity takes 500 ms, so 600 ms lets it end and the old scene go
    // before the checks.
    run.h.advance(600);
    EXPECT_EQ(run.h.app().scenes().currentName(), "scenelevelmenu");
    EXPECT_EQ(run.h.app().scenes().get("scenegame"), nullptr);
    EXPECT_EQ(zt.getString("lastMenu"), "scenemenu");
    ASSERT_TRUE(run.h.tapNamed("homeBtn"));
    run.h.advance(600);
    EXPECT_EQ(run.h.app().scenes().currentName(), "scenemenu");
    EXPECT_NE(run.h.find("playBtn"), nullptr) << "the main menu is built afresh";
}

// Entering an activity stores scenelevelmenu in lastMenu. Emptying the setting afterwards takes
// away the name home would follow, and the app falls back to scenemenu.
TEST(Routes, HomeWithNoLastMenuGoesToTheMainMenu) {
    GameRun run;
    run.enter("multiply");
    (*run.h.app().ztSettings)["lastMenu"] = "";
    ASSERT_TRUE(run.h.tapNamed("homeBtn"));
    run.h.advance(600);
    EXPECT_EQ(run.h.app().scenes().currentName(), "scenemenu");
}

TEST(Routes, AnUnknownSceneIsLoggedAndTheCurrentOneStays) {
    HeadlessApp h;
    EXPECT_FALSE(h.app().scenes().gotoScene("sceneThatIsNot"));
    EXPECT_EQ(h.app().scenes().currentName(), "scenemenu");
    EXPECT_EQ(h.engine().log().count("sceneThatIsNot"), 1u);
}

TEST(Routes, HomeDuringTheFinishStartsNoFurtherQuestion) {
    GameRun run;
    run.enter("multiply");
    run.h.advance(850);
    run.tapBalloon(true);
    run.h.advance(500);
    run.h.clearEvents();
    ASSERT_TRUE(run.h.tapNamed("homeBtn"));
    // Three seconds give a next question still waiting on a timer the chance to appear. The events
    // were cleared just before the tap, so the count covers only what came after it.
    run.h.advance(3000);
    EXPECT_EQ(run.count("activityController"), 0u);
    EXPECT_EQ(run.h.app().scenes().currentName(), "scenelevelmenu");
}

TEST(Routes, NothingIsLeftBehindAfterManyQuestionsAndHome) {
    GameRun run;
    auto& h = run.h;
    h.advance(2100);  // the main menu's entrance has finished
    ASSERT_TRUE(h.tapNamed("playBtn"));
    h.advance(1000);
    struct Counts {
        size_t app, system, timers, tweens, stage;
        bool operator==(const Counts&) const = default;
    };
    auto counts = [&] {
        return Counts{h.app().app.listenerCount(), h.engine().system().listenerCount(), h.engine().timers().activeCount(),
                      h.engine().transitions().activeCount(), h.engine().stage().find("sceneLayer") ?
                      static_cast<engine::Group*>(h.engine().stage().find("sceneLayer"))->numChildren() : 0};
    };
    // The baseline is taken on the subject menu at rest, and the walk ends on that same menu at
    // rest. One listener left behind per question would show up as a difference of 200.
    Counts before = counts();
    ASSERT_TRUE(h.tapNamed("multiply"));
    h.advance(900);
    for (int i = 0; i < 200; ++i) run.answerRight();
    ASSERT_TRUE(h.tapNamed("homeBtn"));
    h.advance(1000);
    EXPECT_EQ(h.app().scenes().currentName(), "scenelevelmenu");
    Counts after = counts();
    EXPECT_EQ(after.app, before.app);
    EXPECT_EQ(after.system, before.system);
    EXPECT_EQ(after.timers, before.timers);
    EXPECT_EQ(after.tweens, before.tweens);
    EXPECT_EQ(after.stage, before.stage);
    EXPECT_EQ(h.app().scenes().loadedScenes(), std::vector<std::string>{"scenelevelmenu"});
}

TEST(HUDText, PlaceDecidesTheHeight) {
    GameRun run;
    run.enter("multiply");
    auto* text = static_cast<engine::Text*>(run.h.find("HUDText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Multiplication");
    struct Case {
        engine::Json fields;
        double y;
    };
    // The y field has no effect: with y 500 and no place the text still stands at 30. For twolines
    // the height is 768 * 0.05 = 38.4.
    for (auto& c : std::vector<Case>{{{{"text", "A"}, {"place", "center"}}, 384},
                                     {{{"text", "B"}, {"y", 500}}, 30},
                                     {{{"text", "C"}, {"place", "counting"}}, 40},
                                     {{{"text", "D"}, {"place", "twolines"}}, 768 * 0.05},
                                     {{{"text", "E"}, {"place", "up"}}, 30}}) {
        run.scene()->bus.dispatch("onGameState", "text", c.fields);
        EXPECT_EQ(text->text, c.fields["text"]);
        EXPECT_DOUBLE_EQ(text->y, c.y) << c.fields.dump();
        EXPECT_EQ(text->x, 512);
    }
}
