#pragma once
// A headless app on the main menu with helpers to open the settings overlay through the
// menu's settings button, to touch things by name and to read the saved settings file.
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

class SettingsRun {
public:
    explicit SettingsRun(HeadlessOptions opt = {}) : h(std::move(opt)) { h.advance(2100); }

    // Taps the menu's settings button and waits for the fade to end.
    void openSettings() {
        ASSERT_TRUE(h.tapNamed("settingsBtn"));
        h.advance(600);
        ASSERT_NE(h.app().scenes().overlay(), nullptr);
        ASSERT_EQ(h.app().scenes().overlay()->name(), "scenesettings");
    }

    engine::Point centreOf(const std::string& name) {
        auto* o = h.find(name);
        EXPECT_NE(o, nullptr) << name;
        if (!o) return {};
        return o->localToContent((0.5 - o->anchorX) * o->width(), (0.5 - o->anchorY) * o->height());
    }
    // The start and the end of one touch on the named object, with no tap.
    void touch(const std::string& name) {
        auto p = centreOf(name);
        h.engine().touchBegan(p.x, p.y);
        h.engine().touchEnded(p.x, p.y);
    }
    std::string textOf(const std::string& name) {
        auto* t = dynamic_cast<engine::Text*>(h.find(name));
        EXPECT_NE(t, nullptr) << name;
        return t ? t->text : "";
    }

    // The settings record as the file holds it.
    nlohmann::json savedSettings() {
        std::ifstream in(h.documents() / "boxes" / "settings.box");
        return nlohmann::json::parse(in, nullptr, false);
    }

    const std::vector<std::string>& opened() { return h.engine().platform().openedURLs(); }

    // Events on `app` of one phase, with their fields.
    std::vector<engine::Event> events(const std::string& phase) {
        std::vector<engine::Event> out;
        for (auto& e : h.appEvents())
            if (e.name == "onGameState" && e.phase == phase) out.push_back(e);
        return out;
    }

    HeadlessApp h;
};
