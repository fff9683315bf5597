#pragma once
// A headless app driven into the family area through the main menu's family button.
#include "QV/sceneqv.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

struct FamilyRun {
    HeadlessApp h;

    explicit FamilyRun(HeadlessOptions opt = {}) : h(std::move(opt)) {}

    // From the main menu: the family button, the slide, and the report's slide up.
    void open() {
        h.advance(2100);  // the menu's buttons have come in
        ASSERT_TRUE(h.tapNamed("qvBtn"));
        h.advance(900);
        ASSERT_EQ(h.app().scenes().currentName(), "QV.sceneqv");
    }
    SceneQV* scene() { return dynamic_cast<SceneQV*>(h.app().scenes().get("QV.sceneqv")); }
    std::string text(const std::string& name) {
        auto* t = dynamic_cast<engine::Text*>(h.find(name));
        return t ? t->text : "<none: " + name + ">";
    }
};
