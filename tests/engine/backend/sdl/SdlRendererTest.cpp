// The window's renderer as the app picks it, and frames that redraw only what changed on it:
// what reaches the window equals a full redraw.
#include "engine/core/Engine.h"
#include "engine/base/Video.h"
#include "engine/display/Painter.h"
#include "support/EngineFolders.h"
#include "support/TempDir.h"
#include "engine/backend/sdl/DisplayTest.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Sets (or, with nullopt, removes) an environment variable for the length of a test.
class ScopedEnv {
public:
    // The old value is copied into a string before setenv, which may invalidate the pointer from
    // getenv. Only the pointer to the name is kept, so the name must outlive this object, as a
    // literal does.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        // A variable that was absent before is removed again, not left behind as an empty one.
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }
    // A copy would put the old value back a second time, at the end of its own scope.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

class SdlRendererTest : public DisplayTest {
protected:
    std::unique_ptr<Engine> openWindow(std::string renderer) {
        EngineOptions o;
        o.headless = false;
        o.renderer = std::move(renderer);
        o.title = "renderer test";
        o.windowWidth = 400;
        o.windowHeight = 300;
        putFoldersIn(o, dir_.path());
        return std::make_unique<Engine>(std::move(o));
    }
    static std::vector<Uint32> readBack(Engine& e) {
        SDL_Renderer* r = e.video()->renderer();
        int w = e.video()->pixelWidth(), h = e.video()->pixelHeight();
        // Widening w first keeps the product out of int arithmetic. Each pixel takes 4 bytes,
        // hence the row length of w * 4 below. A failed read is recorded as a test failure and the
        // zeroed pixels are still returned.
        std::vector<Uint32> px(size_t(w) * h);
        EXPECT_EQ(SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4), 0) << SDL_GetError();
        return px;
    }
    static std::string logOf(Engine& e) {
        std::string all;
        for (auto& l : e.log().lines()) all += l + "\n";
        return all;
    }
    TempDir dir_;
};

TEST_F(SdlRendererTest, TheSettingGivesTheSoftwareRendererUnlessSdlIsTold) {
    // This has to come before openWindow, since a driver named in the environment would win over
    // the "software" option. Declared first, it is also destroyed after the engine.
    ScopedEnv driver("SDL_RENDER_DRIVER", std::nullopt);
    auto e = openWindow("software");
    ASSERT_NE(e->video(), nullptr) << logOf(*e);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(e->video()->renderer(), &info);
    EXPECT_TRUE(info.flags & SDL_RENDERER_SOFTWARE) << info.name;
    EXPECT_TRUE(e->video()->keepsFrame());
    EXPECT_NE(logOf(*e).find("renderer option software"), std::string::npos) << logOf(*e);
}

// Each picture is drawn twice from the same scene, once from the changes alone and once in full,
// and the two must match pixel for pixel.
TEST_F(SdlRendererTest, ChangedRegionsReachTheWindowAsAFullRedrawWould) {
    ScopedEnv driver("SDL_RENDER_DRIVER", std::nullopt);
    auto e = openWindow("software");
    ASSERT_NE(e->video(), nullptr) << logOf(*e);
    Group& s = e->stage();
    newRect(&s, 512, 384, 1024, 768, Color::rgb(230, 230, 210));
    auto ball = newCircle(&s, 300, 300, 60, Color{0.9f, 0.1f, 0.1f, 1});
    auto bar = newRect(&s, 700, 500, 200, 40, Color{0.1f, 0.3f, 0.9f, 1}, 10);
    // This first frame gives the loop an earlier picture to build on, so its first render is
    // already a partial one.
    e->render();
    // Over five rounds the ball goes from x 300 to 425, the bar's rotation grows to 45 and its
    // alpha falls from 1 to 0.4. Old and new positions overlap, so stale pixels would show up
    // beside fresh ones.
    for (int i = 0; i < 5; ++i) {
        ball->x += 25;
        bar->rotation += 9;
        bar->alpha = 1 - i * 0.15;
        e->render();
        std::vector<Uint32> kept = readBack(*e);
        // Nothing in the scene changes between the two reads; a difference can only come from how
        // the frame was redrawn.
        e->painter()->redrawAll();
        e->render();
        EXPECT_EQ(kept, readBack(*e)) << "frame " << i;
    }
}

}  // namespace
}  // namespace engine
