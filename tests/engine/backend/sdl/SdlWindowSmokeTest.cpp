// Opens a real window (only where a display is available) and checks that frames reach it,
// that the frame loop ends on time, on a signal and on request, and that mouse input arrives
// on the stage in stage units.
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/base/Video.h"
#include "support/EngineFolders.h"
#include "support/TempDir.h"
#include "support/Picture.h"
#include "engine/backend/sdl/DisplayTest.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

class SdlWindowSmokeTest : public DisplayTest {
protected:
    // The default of -1 suits tests that step and render by hand. Tests that call run() pass a
    // limit, so a loop that misses its stop still ends. The engine's folders lie under dir_, a
    // fixture member that outlives the engine held in the test body.
    std::unique_ptr<Engine> openWindow(int w = 640, int h = 480, long quitAfterMs = -1, fs::path lastFrame = {}) {
        EngineOptions o;
        o.quitAfterMs = quitAfterMs;
        o.lastFrameFile = std::move(lastFrame);
        o.headless = false;
        o.title = "engine smoke test";
        o.windowWidth = w;
        o.windowHeight = h;
        putFoldersIn(o, dir_.path());
        // addShapes asks for its font by this same name, "Sans".
        o.fonts = {{"Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}};
        auto e = std::make_unique<Engine>(std::move(o));
        return e;
    }

    static std::string logOf(Engine& e) {
        std::string all;
        for (auto& l : e.log().lines()) all += l + "\n";
        return all;
    }

    // The backdrop is centred on 512, 384 and covers the whole stage. Red, green and blue shapes
    // lie on it, each using a single channel, so coloursIn can tell them apart after coarse
    // rounding.
    static void addShapes(Group& stage) {
        newRect(&stage, 512, 384, 1024, 768, Color::rgb(240, 240, 230));
        newRect(&stage, 250, 250, 300, 200, Color{1, 0, 0, 1}, 20);
        newCircle(&stage, 700, 300, 120, Color{0, 0.8f, 0, 1});
        auto tri = std::make_shared<Polygon>(std::vector<Point>{{0, 0}, {200, 0}, {100, 150}});
        tri->x = 400, tri->y = 550, tri->fill = Color{0, 0, 1, 1};
        stage.insert(tri);
        newText(&stage, "Smoke", "Sans", 60, 800, 650, Color{0, 0, 0, 1});
    }

    // Colours (to the nearest 32 levels) that cover at least minPixels of the picture.
    static std::set<Uint32> coloursIn(const fs::path& png, int minPixels) {
        std::set<Uint32> out;
        SDL_Surface* loaded = IMG_Load(png.string().c_str());
        // A picture that cannot be loaded gives an empty set, which fails the callers' colour
        // counts.
        if (!loaded) return out;
        // RGBA32 puts the bytes in the order red, green, blue, alpha on every machine, which the
        // indexing of p relies on.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        std::map<Uint32, int> counts;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                // Rows are stepped by pitch, not by width, because a surface may pad its rows.
                const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
                // Dropping 5 bits leaves 0 to 7 per channel, packed into one key. The green
                // shape's 0.8 is about 204 of 255, and 204 >> 5 is 6, so its key is 6 << 8; full
                // red gives 7 << 16.
                ++counts[(p[0] >> 5) << 16 | (p[1] >> 5) << 8 | (p[2] >> 5)];
            }
        SDL_FreeSurface(s);
        // The threshold drops the few blended pixels along shape edges, which would otherwise
        // count as colours of their own.
        for (auto [colour, n] : counts)
            if (n >= minPixels) out.insert(colour);
        return out;
    }

    // Coordinates are in window units, not stage units. SDL_Event is a union, so only the fields
    // belonging to the given type are filled in. The event waits in SDL's queue until the engine's
    // loop picks it up.
    static void pushMouse(Uint32 type, int x, int y) {
        SDL_Event ev{};
        ev.type = type;
        if (type == SDL_MOUSEMOTION) {
            ev.motion.x = x, ev.motion.y = y, ev.motion.state = SDL_BUTTON_LMASK;
        } else {
            ev.button.button = SDL_BUTTON_LEFT;
            ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            ev.button.clicks = 1;
            ev.button.x = x, ev.button.y = y;
        }
        SDL_PushEvent(&ev);
    }

    TempDir dir_;
};

TEST_F(SdlWindowSmokeTest, FramesReachTheWindowAndCanBeRead) {
    auto e = openWindow();
    ASSERT_NE(e->video(), nullptr) << logOf(*e);
    ASSERT_NE(e->painter(), nullptr);
    EXPECT_GT(e->video()->pixelWidth(), 0);
    // The scale is pixels per stage unit: a stage 1024 wide on 640 pixels gives 0.625.
    EXPECT_NEAR(e->scaleX() * Engine::kStageWidth, e->video()->pixelWidth(), 1e-9);
    addShapes(e->stage());
    for (int i = 0; i < 5; ++i) {
        e->step();
        e->render();
    }
    fs::path shot = dir_ / "shot.png";
    ASSERT_TRUE(savePicture(*e, shot)) << SDL_GetError();
    auto colours = coloursIn(shot, 200);
    // The count is a lower bound because the black text may add a colour of its own.
    EXPECT_GE(colours.size(), 4u) << "backdrop, red, green and blue should all show";
    EXPECT_TRUE(colours.count(7 << 16)) << "no red";
    EXPECT_TRUE(colours.count(6 << 8)) << "no green";
    EXPECT_TRUE(colours.count(7)) << "no blue";
}

TEST_F(SdlWindowSmokeTest, LoopRunsForTheGivenTimeThenKeepsTheLastFrame) {
    fs::path shot = dir_ / "last.png";
    auto e = openWindow(640, 480, 400, shot);
    ASSERT_NE(e->video(), nullptr) << logOf(*e);
    addShapes(e->stage());
    std::vector<std::string> phases;
    // Listening begins before launch() and run(), so the very first phase is caught as well as the
    // last.
    auto h = e->system().listen("system", [&](const Event& ev) { phases.push_back(ev.phase); });
    e->launch();

    EXPECT_EQ(e->run(), 0);
    EXPECT_GT(e->frameCount(), 5u);
    // In a run of 400 ms this bound means fewer than one frame per millisecond.
    EXPECT_LT(e->frameCount(), 400u) << "frames are paced, not run flat out";
    ASSERT_FALSE(phases.empty());
    EXPECT_EQ(phases.front(), "applicationStart");
    EXPECT_EQ(phases.back(), "applicationExit");
    EXPECT_GE(coloursIn(shot, 200).size(), 4u);
}

// The signals are raised inside the test process itself, where their default action would end it.
// Surviving to the checks therefore shows that the loop handles them.
TEST_F(SdlWindowSmokeTest, LoopEndsOnSigtermAndOnQuit) {
    struct Case {
        const char* name;
        std::function<void(Engine&)> stop;
    };
    const std::vector<Case> cases = {
        {"SIGTERM", [](Engine&) { std::raise(SIGTERM); }},
        {"SIGINT", [](Engine&) { std::raise(SIGINT); }},
        {"quit()", [](Engine& e) { e.quit(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = openWindow(640, 480, 10000);  // a safety net
        ASSERT_NE(e->video(), nullptr) << logOf(*e);
        int exits = 0;
        auto h = e->system().listen("system", [&](const Event& ev) { exits += ev.phase == "applicationExit"; });
        Engine* raw = e.get();
        // Stopping from a timer makes sure the loop is already running. The callback holds a plain
        // pointer, which stays valid because e owns the engine until the end of the round.
        e->timers().after(50, [&c, raw] { c.stop(*raw); });
        EXPECT_EQ(e->run(), 0);
        // A run that lasted the full 10000 ms would reach 120 frames at just 12 frames a second,
        // while a stop after 50 ms stays far below that.
        EXPECT_LT(e->frameCount(), 120u) << "stopped by the safety net, not by " << c.name;
        // The comparison adds 1 per exit event, so a second applicationExit in one run would fail
        // too.
        EXPECT_EQ(exits, 1);
    }
}

TEST_F(SdlWindowSmokeTest, MouseReachesTheStageInStageUnits) {
    auto e = openWindow(640, 480, 3000);
    ASSERT_NE(e->video(), nullptr) << logOf(*e);
    int w = 0, h = 0;
    // The size is read back because a window manager may not grant the size asked for.
    SDL_GetWindowSize(e->video()->window(), &w, &h);
    ASSERT_GT(w, 0);

    // At 640 wide, one window pixel is 1.6 stage units, so the drag runs from 32 units left of
    // centre to 64 right of it. That stays within the target's half width of 100: the press is
    // refused as a tap for travelling, not for leaving the target.
    auto target = newRect(&e->stage(), 512, 384, 200, 200, Color{1, 0, 0, 1});
    std::vector<TouchPhase> phases;
    std::vector<Point> taps;
    target->onTouch([&](const TouchEvent& t) {
        phases.push_back(t.phase);
        return true;
    });
    target->onTap([&](const TouchEvent& t) {
        taps.push_back({t.x, t.y});
        return true;
    });
    // A click in the middle of the window is a tap in the middle of the stage; a press that
    // travels is a drag and no tap.
    pushMouse(SDL_MOUSEBUTTONDOWN, w / 2, h / 2);
    // All five events are queued before run() starts, and SDL hands them out in the order they
    // were pushed.
    pushMouse(SDL_MOUSEBUTTONUP, w / 2, h / 2);
    pushMouse(SDL_MOUSEBUTTONDOWN, w / 2 - 20, h / 2);
    pushMouse(SDL_MOUSEMOTION, w / 2 + 20, h / 2);
    pushMouse(SDL_MOUSEBUTTONUP, w / 2 + 40, h / 2);
    Engine* raw = e.get();
    e->timers().after(100, [raw] { raw->quit(); });
    EXPECT_EQ(e->run(), 0);

    ASSERT_EQ(taps.size(), 1u);
    // The tolerance of 2 leaves room for one window pixel of rounding, 1.6 units at this size.
    EXPECT_NEAR(taps[0].x, 512, 2);
    EXPECT_NEAR(taps[0].y, 384, 2);
    // The touch handler sees both gestures in full, the click as two phases and the drag as three,
    // although only the click became a tap.
    std::vector<TouchPhase> want = {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Moved,
                                    TouchPhase::Ended};
    EXPECT_EQ(phases, want);
}

}  // namespace
}  // namespace engine
