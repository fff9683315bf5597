#pragma once
// Drives one math activity through the real activity scene: enters the subject, sets aside the
// question the controller drew, starts the wanted activity by its start phase, and records the
// scene bus.
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The texts of every display object of that name in g, in the tree's order.
inline std::vector<std::string> texts(engine::Group& g, const std::string& name) {
    std::vector<std::string> out;
    for (auto* o : g.findAll(name)) out.push_back(static_cast<engine::Text*>(o)->text);
    return out;
}

// The label on bubble slot (1 to 4) of a bubble board.
inline std::string label(engine::Group& g, int slot) {
    return static_cast<engine::Text*>(g.find("bubbleText" + std::to_string(slot)))->text;
}

// One activity on its own: a headless app with a fixed seed, a layer and a scene bus.
template <class T, uint32_t Seed>
struct ActivityBench {
    HeadlessApp h{HeadlessOptions{.seed = Seed}};
    engine::Group layer;
    engine::Bus bus;
    T a{h.app()};
    ActivityBench() { a.init({.scene = &bus, .disp = &layer}); }
    // Leaves the question on screen and asks the next one.
    void ask() {
        a.leaveScene();
        h.clearEvents();
        bus.dispatch("onGameState", a.startPhase());
    }
};

class MathRun {
public:
    explicit MathRun(const std::string& subject, HeadlessOptions opt = {}) : run(std::move(opt)) {
        run.enter(subject);
        recorder_ = run.scene()->bus.listen("onGameState", [this](const engine::Event& e) { scene.push_back(e); });
    }

    // Leaves whatever question is on screen, then starts the activity of startPhase.
    template <class T>
    T* start(const std::string& startPhase) {
        bus().dispatch("onGameState", "homeBtn");
        run.h.clearEvents();
        scene.clear();
        bus().dispatch("onGameState", startPhase);
        // The question after this one comes from another subject, so this activity stays idle
        // once it has finished and its teardown can be looked at.
        (*run.h.app().ztSettings)["training"] = "multiply";
        return activity<T>(startPhase);
    }

    template <class T>
    T* activity(const std::string& startPhase) {
        for (auto& a : run.controller()->activities())
            if (a->startPhase() == startPhase) return dynamic_cast<T*>(a.get());
        return nullptr;
    }

    engine::Bus& bus() { return run.scene()->bus; }
    size_t sceneCount(const std::string& phase) const {
        size_t n = 0;
        for (auto& e : scene)
            if (e.phase == phase) ++n;
        return n;
    }
    const engine::Event* sceneEvent(const std::string& phase) const {
        for (auto& e : scene)
            if (e.phase == phase) return &e;
        return nullptr;
    }
    // The app-bus onGameState phases and the answer reports, in order.
    std::vector<std::string> appPhases() const { return run.h.phases(); }
    std::vector<std::string> reports() const { return run.h.phases("onQVState"); }
    const engine::Event* appEvent(const std::string& phase) const {
        for (auto& e : run.h.appEvents())
            if (e.name == "onGameState" && e.phase == phase) return &e;
        return nullptr;
    }
    // Every answer report carries exactly the activity's code and group and grade "3".
    void expectReports(const std::string& id, const std::string& group) const {
        for (auto& e : run.h.appEvents())
            if (e.name == "onQVState") {
                EXPECT_EQ(e.fields["exerciseId"], id);
                EXPECT_EQ(e.fields["exerciseGroup"], group);
                EXPECT_EQ(e.fields["exerciseGrade"], "3");
                EXPECT_EQ(e.fields.size(), 3u);
            }
    }
    bool tapNamed(const std::string& name) { return run.h.tapNamed(name); }
    void advance(double ms) { run.h.advance(ms); }

    GameRun run;
    std::vector<engine::Event> scene;

private:
    engine::ListenerHandle recorder_;
};

// After a question ended: the activity's group is a fresh empty one, it holds no timer, and
// the pieces of the old question are gone from memory (so no transition can hold them).
inline void expectTornDown(MathRun& m, Classes::Game::GameActivity* a,
                           const std::vector<std::weak_ptr<engine::DisplayObject>>& oldPieces) {
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->state(), Classes::Game::GameActivity::State::Idle);
    EXPECT_EQ(a->group->numChildren(), 0u);
    EXPECT_TRUE(a->group->isVisible);
    EXPECT_EQ(a->group->parent(), a->disp);
    EXPECT_EQ(m.run.h.app().timers().activeCount(a), 0u);
    for (auto& w : oldPieces) EXPECT_TRUE(w.expired());
}

// Weak handles on every display object of the group.
inline std::vector<std::weak_ptr<engine::DisplayObject>> piecesOf(engine::Group& g) {
    std::vector<std::weak_ptr<engine::DisplayObject>> out;
    for (auto& c : g.children()) {
        out.push_back(c);
        if (auto* sub = dynamic_cast<engine::Group*>(c.get()))
            for (auto& w : piecesOf(*sub)) out.push_back(w);
    }
    return out;
}
