#pragma once
// The family area with the add-a-child pop-up opened the way the profile screen opens it:
// "showScreen" "addAChildScreen" on the scene's bus.
#include "QV/Classes/PopUps/AddAChildPopUp.h"
#include "app/QV/FamilyRun.h"

#include "App.h"
#include "engine/ui/Alert.h"

#include <fstream>
#include <string>
#include <vector>

struct AddChildRun : FamilyRun {
    std::vector<engine::Event> sceneEvents;
    engine::ListenerHandle sceneRecorder;

    explicit AddChildRun(HeadlessOptions opt = {}) : FamilyRun(std::move(opt)) {}

    // Opens the family area, then the pop-up, and lets it slide in.
    void show() {
        open();
        sceneRecorder = scene()->bus.listen("onQVState", [this](const engine::Event& e) { sceneEvents.push_back(e); });
        showAgain();
    }
    void showAgain() {
        scene()->bus.dispatch("onQVState", "showScreen", {{"screen", "addAChildScreen"}});
        h.advance(600);
    }
    QV::Classes::PopUps::AddAChildPopUp& popUp() { return scene()->addAChildPopUp(); }
    QV::Classes::PopUps::AddAChildPopUpTextFields& fields() { return popUp().fields(); }
    QV::Classes::PopUps::AddAChildPopUpAvatars& avatars() { return scene()->addAChildAvatars(); }
    engine::Box& qv() { return *h.app().qvSettings; }

    // Focuses a field, types into it, and with `submit` ends the edit with the return key.
    void typeInto(engine::TextField* field, const std::string& text, bool submit = true) {
        fields().textInput().setFocus(field);
        fields().textInput().type(text);
        if (submit) fields().textInput().press("return");
    }
    // Fills the four fields as a paste would (the number keypad lets only digits through typing).
    void fill(const std::string& name, const std::string& day, const std::string& month, const std::string& year) {
        fields().nameField()->setText(name);
        fields().dayField()->setText(day);
        fields().monthField()->setText(month);
        fields().yearField()->setText(year);
    }
    void pressAdd() {
        ASSERT_TRUE(h.tapNamed("addChildButton"));
        h.advance(50);
    }
    std::vector<engine::Event> requests() const {
        std::vector<engine::Event> out;
        for (auto& e : h.appEvents())
            if (e.name == "onParseState" && e.phase == "addChild") out.push_back(e);
        return out;
    }
    std::vector<engine::Event> scenePhase(const std::string& phase) const {
        std::vector<engine::Event> out;
        for (auto& e : sceneEvents)
            if (e.phase == phase) out.push_back(e);
        return out;
    }
    // Every alert raised, in order, each pressed away.
    std::vector<std::string> alertMessages() { return h.alertMessages(); }
    // The family box as its file holds it.
    nlohmann::json boxFile() {
        std::ifstream in(qv().path());
        return nlohmann::json::parse(in, nullptr, false);
    }
};
