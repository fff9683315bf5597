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
        for (const char* n : {"a", "b", "over"})
            engine.scenes().registerScene(n, [this] { return std::make_unique<Recorder>(log); });
    }
};

}  // namespace

TEST(SceneManager, SlideRunsThePhasesInOrderAndASceneMayRemoveItselfWhenItLeaves) {
    Fixture f;
    auto& s = f.engine.scenes();
    ASSERT_TRUE(s.gotoScene("a"));
    f.log.clear();
    ASSERT_TRUE(s.gotoScene("b", {.effect = engine::Effect::SlideLeft, .time = 500}));
    EXPECT_TRUE(s.transitioning());
    EXPECT_EQ(f.log, (std::vector<std::string>{"b:create", "a:hide-will", "b:show-will"}));
    f.engine.advance(250);
    EXPECT_GT(s.get("b")->view->x, 0);
    EXPECT_LT(s.get("a")->view->x, 0);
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
    EXPECT_EQ(f.engine.scenes().currentName(), "a");
    EXPECT_EQ(f.engine.log().count("nowhere"), 1u);
}

TEST(SceneManager, OverlayShownAgainWhileHidingStaysOnScreen) {
    Fixture f;
    auto& s = f.engine.scenes();
    s.gotoScene("a");
    s.showOverlay("over", {.effect = engine::Effect::Fade, .time = 200});
    f.engine.advance(300);
    s.hideOverlay(engine::Effect::FromTop, 500);
    f.engine.advance(100);
    s.showOverlay("over", {.effect = engine::Effect::Fade, .time = 200});
    f.engine.advance(1000);
    ASSERT_NE(s.overlay(), nullptr);
    EXPECT_EQ(s.overlay()->view->parent(), &s.overlayLayer());
    EXPECT_EQ(s.overlay()->view->y, 0);
    EXPECT_EQ(s.overlay()->view->alpha, 1);
    EXPECT_FALSE(s.transitioning());
}
