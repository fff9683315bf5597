#pragma once
// One grammar activity on its own: a headless app, a layer on the stage and a scene bus whose
// phases are recorded. For the cases a full run through the menus cannot set up directly.
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

// The fixed seed of these tests; PEMDOR_TEST_SEED picks another to try the same cases on
// other draws.
inline HeadlessOptions grammarOptions() {
    HeadlessOptions o;
    if (const char* seed = std::getenv("PEMDOR_TEST_SEED")) o.seed = static_cast<uint32_t>(std::strtoul(seed, nullptr, 10));
    return o;
}

template <class Activity>
struct Solo {
    explicit Solo(HeadlessOptions opt = grammarOptions()) : h(std::move(opt)) {
        layer = engine::newGroup(&h.engine().stage(), "grammarLayer");
        act.init({.scene = &bus, .disp = layer.get()});
        rec = bus.listen("onGameState", [this](const engine::Event& e) { scene.push_back(e); });
    }
    void start() {
        h.clearEvents();
        scene.clear();
        bus.dispatch("onGameState", act.startPhase());
    }
    size_t sceneCount(const std::string& phase) const {
        return std::count_if(scene.begin(), scene.end(), [&](auto& e) { return e.phase == phase; });
    }
    std::vector<engine::Event> sceneEvents(const std::string& phase) const {
        std::vector<engine::Event> out;
        for (auto& e : scene)
            if (e.phase == phase) out.push_back(e);
        return out;
    }
    // App-bus events of one name, in order.
    std::vector<engine::Event> appEvents(const std::string& name, const std::string& phase = "") const {
        std::vector<engine::Event> out;
        for (auto& e : h.appEvents())
            if (e.name == name && (phase.empty() || e.phase == phase)) out.push_back(e);
        return out;
    }

    HeadlessApp h;
    engine::GroupPtr layer;
    engine::Bus bus{"scene"};
    Activity act{h.app()};
    std::vector<engine::Event> scene;
    engine::ListenerHandle rec;
};

// Every answer report carries exactly the activity's code, group and grade.
inline void expectReports(const HeadlessApp& h, const std::vector<std::string>& phases, const std::string& id,
                          const std::string& group) {
    std::vector<std::string> got;
    for (auto& e : h.appEvents()) {
        if (e.name != "onQVState") continue;
        got.push_back(e.phase);
        EXPECT_EQ(e.fields.size(), 3u);
        EXPECT_EQ(e.str("exerciseId"), id);
        EXPECT_EQ(e.str("exerciseGroup"), group);
        EXPECT_EQ(e.str("exerciseGrade"), "3");
    }
    EXPECT_EQ(got, phases);
}

// Drags a piece by its centre to (x, y). It is first raised to the top of its group, as the
// piece the child's finger sees, so a piece lying beneath another one is not missed.
inline void dragPiece(HeadlessApp& h, const engine::DisplayPtr& piece, double x, double y, double offX = 0,
                      double offY = 0) {
    if (auto* g = piece->parent()) g->toFront(piece.get());
    h.engine().drag(piece->x + offX, piece->y + offY, x + offX, y + offY);
}
