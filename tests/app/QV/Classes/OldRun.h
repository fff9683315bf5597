#pragma once
// A headless app in the family area with the older panels' overlay scene at hand: shows a
// panel by the overlay switch, records the engine-bus events and reads the alerts.
#include "QV/Classes/Old/OldPanel.h"
#include "QV/Classes/Old/OverlaySwitch.h"
#include "QV/sceneSignUpOverlay.h"
#include "app/QV/FamilyRun.h"
#include "engine/ui/Alert.h"

#include <algorithm>
#include <gtest/gtest.h>

struct OldRun : FamilyRun {
    std::vector<std::string> engineEvents;
    engine::ListenerHandle recorder;

    explicit OldRun(HeadlessOptions opt = {}) : FamilyRun(std::move(opt)) {
        recorder = QV::Classes::Old::engineBus(h.app()).listen("", [this](const engine::Event& e) {
            if (e.name != "system" && e.name != "textInput" && e.name != "key") engineEvents.push_back(e.name);
        });
    }

    // Asks for a panel as the older buttons do and lets the slide up end.
    void showPanel(int number, QV::Classes::Old::SwitchOptions o = {}) {
        QV::Classes::Old::overlaySwitch(h.app(), number, o);
        h.advance(700);
    }
    SceneSignUpOverlay* overlay() { return dynamic_cast<SceneSignUpOverlay*>(h.app().scenes().overlay()); }
    template <class P>
    P* panel() {
        auto* ov = overlay();
        return ov ? dynamic_cast<P*>(ov->panel()) : nullptr;
    }
    size_t count(const std::string& name) const { return std::count(engineEvents.begin(), engineEvents.end(), name); }
    void type(engine::TextInput& input, engine::TextField* field, const std::string& text, bool submit = true) {
        input.setFocus(field);
        input.type(text);
        if (submit) input.press("return");
    }
    std::vector<std::string> alerts() {
        std::vector<std::string> out;
        auto& a = h.app().engine().alerts();
        while (auto* cur = a.current()) {
            out.push_back(cur->title + ": " + cur->message);
            a.press(0);
        }
        return out;
    }
    std::vector<engine::Event> appEvents(const std::string& name, const std::string& phase) const {
        std::vector<engine::Event> out;
        for (auto& e : h.appEvents())
            if (e.name == name && e.phase == phase) out.push_back(e);
        return out;
    }
    engine::Box& qv() { return *h.app().qvSettings; }
};
