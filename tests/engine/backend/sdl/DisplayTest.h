#pragma once
// A test fixture for tests that open real windows: skipped where there is no display. The video
// subsystem stays up for the whole run: opening and closing it for every test would load and
// unload the GL driver each time, and the driver's own leftovers would then be reported from
// unloaded libraries that no suppression can name.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {

class DisplayTest : public ::testing::Test {
protected:
    static bool haveDisplay() {
        const char* display = std::getenv("DISPLAY");
        return display && *display;
    }
    static void SetUpTestSuite() {
        if (haveDisplay()) SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    void SetUp() override {
        if (!haveDisplay()) GTEST_SKIP() << "no display to open a window on";
    }
};

}  // namespace engine
