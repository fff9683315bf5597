#pragma once
// The family area with a family of children in the box, for the screens that show and change
// the active child: seeding, showing a screen, pressing rows and tiles, and an ordered record
// of the onQVState events on both buses.
#include "app/QV/FamilyRun.h"
#include "support/Picture.h"

#include "App.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

struct ChildScreensRun : FamilyRun {
    std::vector<std::string> qvEvents;  // "app:phase" or "scene:phase", in dispatch order
    engine::ListenerHandle appRecorder, sceneRecorder;

    explicit ChildScreensRun(HeadlessOptions opt = {}) : FamilyRun(std::move(opt)) {}

    engine::Box& qv() { return *h.app().qvSettings; }
    // Opens the family area and starts recording onQVState on both buses.
    void openArea() {
        open();
        appRecorder = h.app().app.listen("onQVState", [this](const engine::Event& e) { qvEvents.push_back("app:" + e.phase); });
        sceneRecorder = scene()->bus.listen("onQVState", [this](const engine::Event& e) { qvEvents.push_back("scene:" + e.phase); });
    }
    // Children as (name, avatar) with record ids "c1", "c2", ...
    void seed(const std::vector<std::pair<std::string, int>>& children, int active = 1) {
        nlohmann::json list = nlohmann::json::array();
        int id = 0;
        for (const auto& [name, avatar] : children)
            list.push_back(nlohmann::json::array({name, 3, avatar, "c" + std::to_string(++id), "girl"}));
        qv()["childrensObjects"] = list;
        qv()["activeChild"] = active;
    }
    void showScreen(const std::string& screen) {
        scene()->bus.dispatch("onQVState", "showScreen", {{"screen", screen}});
        h.advance(600);
        qvEvents.clear();
    }
    // A finger down and up on the profile list's row (from 0), without travel.
    void pressRow(size_t index) {
        double y = 250 + 120 * static_cast<double>(index) + 60;
        h.engine().touchBegan(811, y);
        h.engine().touchEnded(811, y);
    }
    // A touch on the named tile's frame (in the chooser or the awards panel).
    bool touchTile(const std::string& name) {
        auto* o = h.find(name);
        if (!o) return false;
        engine::Point p = o->localToContent(o->width() / 2, o->height() / 2);
        h.engine().touchBegan(p.x, p.y);
        h.engine().touchEnded(p.x, p.y);
        return true;
    }
    std::string imagePath(const std::string& name) {
        auto* i = dynamic_cast<engine::Image*>(h.find(name));
        return i ? i->path : "<none: " + name + ">";
    }
    // The family box as its file holds it now.
    nlohmann::json boxFile() {
        std::ifstream in(h.documents() / "boxes" / "qvSettings.box");
        return nlohmann::json::parse(in, nullptr, false);
    }
    // Where a look at a screen is kept: PEMDOR_SHOT_DIR when set, else the run's folder.
    std::filesystem::path shotPath(const std::string& name) { return ::shotPath(h.root(), name); }
};
