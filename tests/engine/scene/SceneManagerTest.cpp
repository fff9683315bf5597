/*
 * Drives the scene manager through scene changes and overlays, with time moved by hand through
 * advance(). Recorder scenes write their lifecycle calls to a shared log, so the order of phases
 * can be compared; Pad scenes count taps, touches and finished phases, so it shows which scene
 * gets input. Every test builds its own engine through Fixture or Pads, whose constructors
 * register a factory for each scene name before the first gotoScene().
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

namespace {

class Recorder : public engine::Scene {
public:
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void create(const engine::Json&) override { log_.push_back(name() + ":create"); }
    void show(engine::ScenePhase p, const engine::Json&) override {
        log_.push_back(name() + (p == engine::ScenePhase::Will ? ":show-will" : ":show-did"));
    }
    void hide(engine::ScenePhase p) override {
        log_.push_back(name() + (p == engine::ScenePhase::Will ? ":hide-will" : ":hide-did"));
        // Asks for removal from inside the scene's own hide(). The destroy() that follows is
        // expected only after the arriving scene's show-did, so the scene is still alive when this
        // call returns.
        if (p == engine::ScenePhase::Did && removeOnExit) manager()->removeScene(name());
    }
    void destroy() override { log_.push_back(name() + ":destroy"); }
    bool removeOnExit = true;

private:
    std::vector<std::string>& log_;
};

struct Fixture {
    std::vector<std::string> log;  // outlives the engine, whose scenes write to it when they go
    engine::Engine engine{engine::EngineOptions{}};
    Fixture() {
        // Each factory captures this to reach log, so a Fixture has to stay where it was built.
        for (const char* n : {"a", "b", "over"})
            engine.scenes().registerScene(n, [this] { return std::make_unique<Recorder>(log); });
    }
};

}  // namespace

TEST(SceneManager, SlideRunsThePhasesInOrderAndASceneMayRemoveItselfWhenItLeaves) {
    Fixture f;
    auto& s = f.engine.scenes();
    ASSERT_TRUE(s.gotoScene("a"));
    // Drops the entries of a's own arrival, so the comparisons below start with the slide.
    f.log.clear();
    ASSERT_TRUE(s.gotoScene("b", {.effect = engine::Effect::SlideLeft, .time = 500}));
    EXPECT_TRUE(s.transitioning());
    EXPECT_EQ(f.log, (std::vector<std::string>{"b:create", "a:hide-will", "b:show-will"}));
    // Halfway through the 500 ms: b is still to the right of its place and a has already moved
    // left of it.
    f.engine.advance(250);
    EXPECT_GT(s.get("b")->view->x, 0);
    EXPECT_LT(s.get("a")->view->x, 0);
    // 250 + 300 = 550 ms, just past the end of the slide, so the Did phases and the removal have
    // run.
    f.engine.advance(300);
    EXPECT_FALSE(s.transitioning());
    EXPECT_EQ(f.log, (std::vector<std::string>{"b:create", "a:hide-will", "b:show-will", "a:hide-did", "b:show-did",
                                               "a:destroy"}));
    EXPECT_EQ(s.get("a"), nullptr);
    EXPECT_EQ(s.get("b")->view->x, 0);
}

TEST(SceneManager, UnknownSceneIsRefusedAndLogged) {
    Fixture f;
    f.engine.scenes().gotoScene("a");
    EXPECT_FALSE(f.engine.scenes().gotoScene("nowhere"));
    // The refused move leaves the scene that was current in charge.
    EXPECT_EQ(f.engine.scenes().currentName(), "a");
    EXPECT_EQ(f.engine.log().count("nowhere"), 1u);
}

TEST(SceneManager, OverlayShownAgainWhileHidingStaysOnScreen) {
    Fixture f;
    auto& s = f.engine.scenes();
    s.gotoScene("a");
    s.showOverlay("over", {.effect = engine::Effect::Fade, .time = 200});
    f.engine.advance(300);
    // This hide would end 500 ms from now. The overlay is asked for again after 100 ms, and the
    // last advance of 1000 ms runs past both the 400 ms left of the hide and the 200 ms fade. If
    // the end of the hide still took effect, the overlay would be gone by then.
    s.hideOverlay(engine::Effect::FromTop, 500);
    f.engine.advance(100);
    s.showOverlay("over", {.effect = engine::Effect::Fade, .time = 200});
    f.engine.advance(1000);
    ASSERT_NE(s.overlay(), nullptr);
    EXPECT_EQ(s.overlay()->view->parent(), &s.overlayLayer());
    // Position and opacity are both checked, since the hide and the new fade may each have left
    // the view partway.
    EXPECT_EQ(s.overlay()->view->y, 0);
    EXPECT_EQ(s.overlay()->view->alpha, 1);
    EXPECT_FALSE(s.transitioning());
}

namespace {

// A scene with one button over the whole stage that counts its taps and touches.
class Pad : public engine::Scene {
public:
    void create(const engine::Json&) override {
        auto b = engine::newRect(view.get(), 0, 0, 1024, 768, {1, 1, 1, 1});
        // With both anchors at 0, x and y name the corner of the rectangle, so it covers 0 to 1024
        // across and 0 to 768 down.
        b->anchorX = b->anchorY = 0;
        b->name = "pad";
        b->onTap([this](const engine::TouchEvent&) {
            ++taps;
            return true;
        });
        b->onTouch([this](const engine::TouchEvent&) {
            ++touches;
            return true;
        });
    }
    void show(engine::ScenePhase p, const engine::Json&) override {
        // Only finished phases count, so a scene whose arrival is cut short keeps shown at 0.
        if (p == engine::ScenePhase::Did) ++shown;
    }
    void hide(engine::ScenePhase p) override {
        if (p == engine::ScenePhase::Did) ++left;
    }
    int taps = 0, touches = 0, shown = 0, left = 0;
};

struct Pads {
    engine::Engine engine{engine::EngineOptions{}};
    Pads() {
        for (const char* n : {"a", "b", "c", "over"}) engine.scenes().registerScene(n, [] { return std::make_unique<Pad>(); });
    }
    // The name must be that of a scene that exists at the moment, as the result of get() is
    // dereferenced at once. The cast holds because the constructor registers nothing but Pad.
    Pad& pad(const std::string& n) { return *static_cast<Pad*>(engine.scenes().get(n)); }
};

}  // namespace

TEST(SceneManager, ALeavingSceneTakesNoTapsAndTheArrivingOneDoes) {
    Pads f;
    auto& s = f.engine.scenes();
    s.gotoScene("a");
    s.gotoScene("b", {.effect = engine::Effect::SlideLeft, .time = 500});
    f.engine.advance(200);
    // a is still over the left part of the stage, b over the right part.
    ASSERT_GT(s.get("a")->view->x, -1024);
    ASSERT_LT(s.get("b")->view->x, 1024);
    // The middle between a's right edge and b's left edge, less one. With a at -410 and b at 614
    // this gives (-410 + 1024 + 614) / 2 - 1 = 613, still on a.
    const double onA = (s.get("a")->view->x + 1024 + s.get("b")->view->x) / 2 - 1;  // just left of b's edge
    const double onB = s.get("b")->view->x + 10;
    ASSERT_LT(onA, s.get("b")->view->x);
    f.engine.tap(onA, 300);
    f.engine.tap(onB, 300);
    EXPECT_EQ(f.pad("a").taps, 0);
    EXPECT_EQ(f.pad("a").touches, 0);
    // One, not two: the tap that fell on a was not handed to b either.
    EXPECT_EQ(f.pad("b").taps, 1);
    f.engine.advance(400);
    EXPECT_EQ(f.pad("a").left, 1);
    f.engine.tap(100, 100);
    EXPECT_EQ(f.pad("b").taps, 2);
    // When a comes back later, it takes taps again.
    s.gotoScene("a");
    f.engine.tap(100, 100);
    EXPECT_EQ(f.pad("a").taps, 1);
}

TEST(SceneManager, AMoveCutShortShowsOnlyTheSceneThatIsCurrent) {
    struct Case {
        const char* then;  // where the second move goes, 200 ms into the first
    };
    // The second move either calls back the scene that is still leaving (a) or brings in a third
    // one (c) while two are on their way.
    for (auto c : {Case{"a"}, Case{"c"}}) {
        SCOPED_TRACE(c.then);
        Pads f;
        auto& s = f.engine.scenes();
        s.gotoScene("a");
        s.gotoScene("b", {.effect = engine::Effect::SlideLeft, .time = 500});
        f.engine.advance(200);
        s.gotoScene(c.then, {.effect = engine::Effect::SlideRight, .time = 500});
        f.engine.advance(1000);
        EXPECT_EQ(s.currentName(), c.then);
        EXPECT_FALSE(s.transitioning());
        // b arrived for no one: it left without being shown.
        EXPECT_EQ(f.pad("b").shown, 0);
        EXPECT_EQ(f.pad("b").left, 1);
        // a was shown once at the start and once more on its return; c arrives only once.
        EXPECT_EQ(f.pad(c.then).shown, std::string(c.then) == "a" ? 2 : 1);
        // Only the current scene is on the stage, in place, and it takes taps.
        ASSERT_EQ(s.sceneLayer().numChildren(), 1u);
        EXPECT_EQ(s.sceneLayer().children()[0], s.current()->view);
        EXPECT_EQ(s.current()->view->x, 0);
        f.engine.tap(500, 300);
        EXPECT_EQ(f.pad(c.then).taps, 1);
        if (std::string(c.then) == "c") EXPECT_EQ(f.pad("a").left, 1);
        else EXPECT_EQ(f.pad("a").left, 0);  // called back while leaving: it never left
    }
}

TEST(SceneManager, AHidingOverlayTakesNoTaps) {
    Pads f;
    auto& s = f.engine.scenes();
    s.gotoScene("a");
    s.showOverlay("over", {.effect = engine::Effect::Fade, .time = 100});
    f.engine.advance(200);
    f.engine.tap(500, 100);
    EXPECT_EQ(f.pad("over").taps, 1);
    s.hideOverlay(engine::Effect::SlideDown, 500);
    f.engine.advance(100);
    // The slide has run 100 of its 500 ms, so a point 8 units above the bottom edge is still
    // covered.
    f.engine.tap(500, 760);  // still under the overlay on its way down
    EXPECT_EQ(f.pad("over").taps, 1);
    f.engine.advance(500);
    f.engine.tap(500, 760);
    // Exactly one: the tap made during the slide reached neither the overlay nor the scene beneath
    // it.
    EXPECT_EQ(f.pad("a").taps, 1);
}
