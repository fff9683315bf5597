// Taps while the subject menu slides away into a question: the scene that is leaving takes
// none, and the scene that arrives is the one that ends up on screen.
#include "support/GameRun.h"

#include <gtest/gtest.h>

namespace {

// On the subject menu, with the subject button tapped and `ms` of its slide gone.
void intoTheSlide(GameRun& run, const std::string& subject, double ms) {
    run.h.advance(100);
    ASSERT_TRUE(run.h.tapNamed("playBtn"));
    run.h.advance(600);
    ASSERT_EQ(run.h.app().scenes().currentName(), "scenelevelmenu");
    ASSERT_TRUE(run.h.tapNamed(subject));
    run.h.advance(ms);
    ASSERT_TRUE(run.h.app().scenes().transitioning());
}

// Taps the named object of one scene where it is drawn right now, on or off the screen.
void tapIn(GameRun& run, const std::string& scene, const std::string& name) {
    auto* s = run.h.app().scenes().get(scene);
    ASSERT_NE(s, nullptr) << scene;
    auto* o = s->view->find(name);
    ASSERT_NE(o, nullptr) << name;
    auto p = o->localToContent((0.5 - o->anchorX) * o->width(), (0.5 - o->anchorY) * o->height());
    run.h.tap(p.x, p.y);
}

}  // namespace

TEST(SceneGameSlide, HomeOfTheArrivingQuestionLeadsBackToTheSubjectMenu) {
    GameRun run;
    intoTheSlide(run, "multiply", 200);
    run.h.clearEvents();
    tapIn(run, "scenegame", "homeBtn");
    run.h.advance(2000);
    auto& scenes = run.h.app().scenes();
    EXPECT_EQ(scenes.currentName(), "scenelevelmenu");
    EXPECT_FALSE(scenes.transitioning());
    EXPECT_EQ(scenes.get("scenegame"), nullptr);
    // The question scene was left before it arrived: it never announced itself.
    EXPECT_EQ(run.count("gameSceneOpened"), 0u);
    EXPECT_EQ(run.h.app().ztSettings->getString("lastMenu"), "scenemenu");
    // The subject menu is whole again and takes taps.
    EXPECT_EQ(scenes.sceneLayer().numChildren(), 1u);
    EXPECT_EQ(run.h.find("sceneLeaving"), nullptr);
    ASSERT_TRUE(run.h.tapNamed("divide"));
    run.h.advance(900);
    EXPECT_EQ(scenes.currentName(), "scenegame");
}

TEST(SceneGameSlide, TheLeavingSubjectMenuTakesNoTaps) {
    struct Case {
        const char* second;  // what is tapped on the leaving subject menu
        double at;           // ms into the slide
    };
    for (auto c : {Case{"homeBtn", 200}, Case{"spelling", 50}, Case{"divide", 400}}) {
        SCOPED_TRACE(c.second);
        GameRun run;
        intoTheSlide(run, "multiply", c.at);
        ASSERT_NE(run.h.find(c.second)->visibleInTree(), false);
        tapIn(run, "scenelevelmenu", c.second);
        run.h.advance(2000);
        auto& scenes = run.h.app().scenes();
        EXPECT_EQ(scenes.currentName(), "scenegame");
        EXPECT_FALSE(scenes.transitioning());
        EXPECT_EQ(scenes.get("scenelevelmenu"), nullptr);
        // The run is the one of the first subject, in name and in question.
        EXPECT_EQ(run.h.app().ztSettings->getString("training"), "multiply");
        ASSERT_NE(run.active(), nullptr);
        EXPECT_EQ(run.active()->startPhase(), "newMultiply");
        EXPECT_EQ(run.count("gameSceneOpened"), 1u);
        EXPECT_EQ(run.h.app().ztSettings->getString("lastMenu"), "scenelevelmenu");
    }
}
