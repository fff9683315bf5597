// Frames that reach the X server through shared memory: what the window shows, read back from
// the server, equals a full redraw of the stage, while a looping breath is shown from copies
// the server keeps, and after the window changes size.
#include "engine/backend/sdl/DisplayTest.h"
#include "engine/base/Video.h"
#include "engine/core/Engine.h"
#include "engine/display/Painter.h"
#include "support/Breath.h"
#include "support/EngineFolders.h"
#include "support/Picture.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reads a window's pixels back from the X server. The window is redirected off screen first
// (Composite, automatic), so that the windows of tests running at the same time on the same
// screen cannot cover what it shows.
class ServerPixels {
public:
    explicit ServerPixels(SDL_Window* window) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
            why_ = "not an X11 window";
            return;
        }
        display_ = info.info.x11.display;
        window_ = info.info.x11.window;
        void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
        void* composite = dlopen("libXcomposite.so.1", RTLD_LAZY);
        if (!xlib || !composite) {
            why_ = "no libXcomposite.so.1";
            return;
        }
        getImage_ = reinterpret_cast<decltype(&XGetImage)>(dlsym(xlib, "XGetImage"));
        sync_ = reinterpret_cast<decltype(&XSync)>(dlsym(xlib, "XSync"));
        using Redirect = void (*)(Display*, Window, int);
        auto redirect = reinterpret_cast<Redirect>(dlsym(composite, "XCompositeRedirectWindow"));
        if (!getImage_ || !sync_ || !redirect) {
            why_ = "missing entry points";
            return;
        }
        constexpr int kRedirectAutomatic = 0;
        redirect(display_, window_, kRedirectAutomatic);
        sync_(display_, False);
    }
    const std::string& why() const { return why_; }
    bool ok() const { return why_.empty(); }

    // The window's top-left w x h pixels as 0xRRGGBB, row by row.
    std::vector<Uint32> read(int w, int h) const {
        std::vector<Uint32> out;
        XImage* img = getImage_(display_, window_, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h),
                                AllPlanes, ZPixmap);
        if (!img) return out;
        if (img->bits_per_pixel == 32) {
            auto channel = [](Uint32 px, unsigned long mask) {
                int shift = 0;
                while (mask && !(mask & 1)) mask >>= 1, ++shift;
                return (px >> shift) & 255;
            };
            out.reserve(size_t(w) * h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const Uint32 px = *reinterpret_cast<const Uint32*>(img->data + y * img->bytes_per_line + x * 4);
                    out.push_back(channel(px, img->red_mask) << 16 | channel(px, img->green_mask) << 8 |
                                  channel(px, img->blue_mask));
                }
        }
        XDestroyImage(img);
        return out;
    }

private:
    Display* display_ = nullptr;
    Window window_ = 0;
    decltype(&XGetImage) getImage_ = nullptr;
    decltype(&XSync) sync_ = nullptr;
    std::string why_;
};

class SharedFrameTest : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        if (IsSkipped()) return;
        // The test run names SDL's software renderer, which draws into SDL's own window
        // surface; the app's own choice of the software renderer is what is tested here.
        if (const char* v = std::getenv("SDL_RENDER_DRIVER")) savedDriver_ = v;
        unsetenv("SDL_RENDER_DRIVER");
        writeSoftPicture(dir_ / "assets/star.png", 32);
        writeSoftPicture(dir_ / "assets/ball.png", 48);
        writeSoftPicture(dir_ / "assets/button.png", 120);
    }
    void TearDown() override {
        if (savedDriver_) setenv("SDL_RENDER_DRIVER", savedDriver_->c_str(), 1);
    }

    std::unique_ptr<Engine> openWindow(int w, int h) {
        EngineOptions o;
        o.headless = false;
        o.title = "shared frame test";
        o.windowWidth = w;
        o.windowHeight = h;
        o.renderer = "software";
        o.assetDir = dir_ / "assets";
        putFoldersIn(o, dir_.path());
        return std::make_unique<Engine>(std::move(o));
    }
    static std::string logOf(Engine& e) {
        std::string all;
        for (auto& l : e.log().lines()) all += l + "\n";
        return all;
    }
    // The breath over a background that fills the stage.
    static Breath buildScene(Engine& e) {
        newRect(&e.stage(), 512, 384, 1024, 768, Color::rgb(240, 230, 200));
        return Breath(e.stage());
    }
    // Pixels where the window, as the server has it, differs from a full redraw of the stage.
    int differencesOnScreen(Engine& e, const ServerPixels& server, const std::string& what) {
        const int w = e.video()->pixelWidth(), h = e.video()->pixelHeight();
        const std::vector<Uint32> shown = server.read(w, h);
        const fs::path full = dir_ / ("full-" + what + ".png");
        if (!e.renderToPNG(full)) return -1;
        Picture p(full);
        if (!p.ok() || p.width() != w || p.height() != h || shown.size() != size_t(w) * h) return -1;
        int diff = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const SDL_Color c = p.at(x, y);
                diff += shown[size_t(y) * w + x] != (Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b);
            }
        return diff;
    }

    TempDir dir_;
    std::optional<std::string> savedDriver_;
};

TEST_F(SharedFrameTest, ABreathShownFromCopiesTheServerKeepsEqualsAFullRedrawOnTheScreen) {
    auto e = openWindow(640, 480);
    ASSERT_NE(e->video(), nullptr) << logOf(*e);
    ASSERT_NE(logOf(*e).find("drawn into a frame shared with the X server"), std::string::npos) << logOf(*e);
    ServerPixels server(e->video()->window());
    ASSERT_TRUE(server.ok()) << server.why();
    const Breath breath = buildScene(*e);
    e->render();

    // Each frame as the frame loop draws it, counting the regions shown from kept copies.
    int again = 0, drawn = 0;
    auto frame = [&](int i) {
        breath.at(i);
        e->video()->beforeDrawing();
        const Painter::Frame f = e->painter()->drawChanges(e->stage(), e->scaleX(), e->scaleY(), true);
        if (f.drawn) e->video()->present(f.regions, f.again);
        again += static_cast<int>(f.again.size());
        drawn += static_cast<int>(f.regions.size());
    };
    for (int i = 1; i < 30; ++i) frame(i);
    EXPECT_EQ(again, 0) << "a region is kept the second time it comes, and shown from the copy the third";
    for (int i = 30; i < 150; ++i) {
        frame(i);
        if (i % 13 == 0) {
            SCOPED_TRACE("frame " + std::to_string(i));
            EXPECT_EQ(differencesOnScreen(*e, server, "breath"), 0);
            frame(i);  // the full redraw leaves the next frame to show everything
        }
    }
    EXPECT_GE(again, 40) << "the later breaths come from the server's copies";
    frame(150);
    EXPECT_EQ(differencesOnScreen(*e, server, "last"), 0);
}

TEST_F(SharedFrameTest, AfterTheWindowChangesSizeItsFramesStillShowTheStage) {
    auto e = openWindow(640, 480);
    ASSERT_NE(e->video(), nullptr) << logOf(*e);
    ServerPixels server(e->video()->window());
    ASSERT_TRUE(server.ok()) << server.why();
    const Breath breath = buildScene(*e);
    for (int i = 1; i < 70; ++i) {  // long enough for copies to be kept and shown
        breath.at(i);
        e->render();
    }
    const struct {
        int w, h;
    } sizes[] = {{800, 600}, {500, 375}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        SDL_SetWindowSize(e->video()->window(), s.w, s.h);
        SDL_PumpEvents();
        for (int i = 70; i < 80; ++i) {
            breath.at(i);
            e->render();
        }
        ASSERT_NE(e->painter(), nullptr) << logOf(*e);
        EXPECT_EQ(e->video()->pixelWidth(), s.w);
        EXPECT_EQ(e->video()->pixelHeight(), s.h);
        EXPECT_DOUBLE_EQ(e->scaleX(), s.w / 1024.0);
        EXPECT_EQ(differencesOnScreen(*e, server, "resized"), 0);
        e->render();
    }
}

}  // namespace
}  // namespace engine
