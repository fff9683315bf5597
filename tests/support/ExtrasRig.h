#pragma once
// A headless app with helpers for the screens that no menu leads to: counting log lines and
// phases, and a group on the stage to set main-menu buttons up in.
#include "support/HeadlessApp.h"

#include <algorithm>
#include <string>

struct ExtrasRig {
    explicit ExtrasRig(HeadlessOptions opt = {}) : h(std::move(opt)) { h.advance(100); }

    size_t count(const std::string& phase, const std::string& name = "onGameState") const {
        size_t n = 0;
        for (auto& e : h.appEvents())
            if (e.name == name && e.phase == phase) ++n;
        return n;
    }
    size_t logged(const std::string& line) {
        auto& lines = h.engine().log().lines();
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
    }
    size_t loggedContaining(const std::string& part) {
        size_t n = 0;
        for (auto& l : h.engine().log().lines())
            if (l.find(part) != std::string::npos) ++n;
        return n;
    }
    engine::Group* menuView() {
        auto* s = h.app().scenes().current();
        return s ? s->view.get() : nullptr;
    }

    HeadlessApp h;
};
