#pragma once
// An activity set up on a bus of its own over a plain backdrop, in a headless app: start it,
// tap it, and read what it sent on its scene bus and on the app bus.
#include "support/ExtrasRig.h"

#include <string>
#include <vector>

struct ActivityRig : ExtrasRig {
    engine::Bus scene{"scene"};
    engine::GroupPtr layer;
    std::vector<engine::Event> sceneEvents;
    engine::ListenerHandle recorder;

    explicit ActivityRig(HeadlessOptions opt = {}) : ExtrasRig(std::move(opt)) {
        layer = engine::newGroup(&h.engine().stage(), "activityLayer");
        auto bg = engine::newImage(layer.get(), "images/bg.png", 0, 0, 1024, 768);
        bg->anchorX = bg->anchorY = 0;
        recorder = scene.listen("", [this](const engine::Event& e) { sceneEvents.push_back(e); });
    }
    std::vector<std::string> scenePhases() const {
        std::vector<std::string> out;
        for (auto& e : sceneEvents) out.push_back(e.phase);
        return out;
    }
    size_t sceneCount(const std::string& phase) const {
        size_t n = 0;
        for (auto& e : sceneEvents) n += e.phase == phase;
        return n;
    }
    void send(const std::string& phase, engine::Json fields = engine::Json::object()) {
        scene.dispatch("onGameState", phase, std::move(fields));
    }
};
