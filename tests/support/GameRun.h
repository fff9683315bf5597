#pragma once
// Drives a headless app into the activity scene through the real menus, and finds the
// question on screen.
#include "Classes/Game/Controller.h"
#include "Classes/Game/Math/Balloons.h"
#include "scenegame.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

class GameRun {
public:
    explicit GameRun(HeadlessOptions opt = {}) : h(std::move(opt)) {}

    // Main menu → play → subject button; waits for the slides and the balloons to rise.
    void enter(const std::string& subject) {
        h.advance(100);
        EXPECT_TRUE(h.tapNamed("playBtn"));
        h.advance(600);
        EXPECT_EQ(h.app().scenes().currentName(), "scenelevelmenu");
        EXPECT_TRUE(h.tapNamed(subject));
        h.advance(900);
        EXPECT_EQ(h.app().scenes().currentName(), "scenegame");
    }

    SceneGame* scene() { return dynamic_cast<SceneGame*>(h.app().scenes().get("scenegame")); }
    Classes::Game::Controller* controller() { return scene() ? scene()->controller() : nullptr; }

    // The activity whose question is on screen, or null.
    Classes::Game::GameActivity* active() {
        if (!controller()) return nullptr;
        for (auto& a : controller()->activities())
            if (a->state() != Classes::Game::GameActivity::State::Idle) return a.get();
        return nullptr;
    }
    Classes::Game::Math::Balloons* balloons() { return dynamic_cast<Classes::Game::Math::Balloons*>(active()); }

    // Taps the right balloon (or a wrong one) of the current question, once the balloons stand.
    void tapBalloon(bool right) {
        auto* b = balloons();
        ASSERT_NE(b, nullptr);
        int slot = b->positionOfAnswer;
        if (!right) slot = slot % 7 + 1;
        ASSERT_TRUE(h.tapNamed("balloon" + std::to_string(slot)));
    }

    // Answers the current question right and waits for the next one.
    void answerRight() {
        h.advance(850);
        tapBalloon(true);
        h.advance(1600);
    }

    size_t count(const std::string& phase, const std::string& name = "onGameState") const {
        size_t n = 0;
        for (auto& e : h.appEvents())
            if (e.name == name && e.phase == phase) ++n;
        return n;
    }

    HeadlessApp h;
};
