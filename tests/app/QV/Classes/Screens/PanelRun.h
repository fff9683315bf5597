#pragma once
// The family area opened headless, with the scene bus recorded and helpers to switch to a
// screen and to read what a screen's group holds.
#include "app/QV/FamilyRun.h"

#include <string>
#include <vector>

struct PanelRun : FamilyRun {
    std::vector<engine::Event> sceneEvents;
    engine::ListenerHandle sceneRecorder;

    explicit PanelRun(HeadlessOptions opt = {}) : FamilyRun(std::move(opt)) {}

    void openArea() {
        open();
        sceneRecorder = scene()->bus.listen("onQVState", [this](const engine::Event& e) { sceneEvents.push_back(e); });
    }
    // "showScreen" on the scene's bus, the way the top bar's buttons send it, and the slide.
    void show(const std::string& screen, double ms = 600) {
        scene()->bus.dispatch("onQVState", "showScreen", {{"screen", screen}});
        h.advance(ms);
    }
    std::vector<std::string> shownScreens() const {
        std::vector<std::string> out;
        for (auto& e : sceneEvents)
            if (e.phase == "showScreen") out.push_back(e.str("screen"));
        return out;
    }
    size_t countNamed(const std::string& name) { return h.engine().stage().findAll(name).size(); }
};
