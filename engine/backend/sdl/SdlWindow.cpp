#include "backend/sdl/SdlWindow.h"

#include "backend/sdl/RendererChoice.h"
#include "backend/sdl/SharedFrame.h"
#include "display/PictureLibraries.h"
#include "display/Painter.h"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace engine {

namespace {

// Where the software renderer draws: a frame the X server reads directly where it can, else
// SDL's own window surface.
struct SoftwareTarget {
    std::unique_ptr<SharedFrame> frame;
    SDL_Renderer* renderer = nullptr;
    std::string how;
};

SoftwareTarget softwareTarget(SDL_Window* window) {
    SoftwareTarget t;
    std::string why;
    t.frame = SharedFrame::open(window, why);
    if (t.frame) {
        t.renderer = SDL_CreateSoftwareRenderer(t.frame->surface());
        if (t.renderer) {
            t.how = "drawn into a frame shared with the X server";
            return t;
        }
        why = SDL_GetError();
        t.frame.reset();
    }
    t.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    t.how = "drawn into SDL's window surface (" + why + ")";
    return t;
}

class SdlWindowVideo : public Video {
public:
    SdlWindowVideo(SDL_Window* window, SoftwareTarget target, Uint32 subsystems, bool software)
        : window_(window),
          renderer_(target.renderer),
          frame_(std::move(target.frame)),
          subsystems_(subsystems),
          software_(software) {}
    ~SdlWindowVideo() override {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        frame_.reset();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(subsystems_);
    }
    SDL_Renderer* renderer() override { return renderer_; }
    SDL_Window* window() override { return window_; }
    int pixelWidth() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        return w;
    }
    int pixelHeight() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        return h;
    }
    // The software renderer draws into memory that keeps its pixels; an accelerated back
    // buffer is undefined after each present.
    bool keepsFrame() const override { return software_; }
    // The software renderer's target (SDL's window surface is fetched anew, as a resize replaces it).
    SDL_Surface* softwareSurface() override {
        if (frame_) return frame_->surface();
        return software_ ? SDL_GetWindowSurface(window_) : nullptr;
    }
    // A shared frame has the size the window had when it was made; SDL's own targets follow the
    // window by themselves.
    bool targetOutdated() override {
        if (!frame_) return false;
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        return w != frame_->width() || h != frame_->height();
    }
    void renewTarget() override {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        frame_.reset();
        SoftwareTarget t = softwareTarget(window_);
        renderer_ = t.renderer;
        frame_ = std::move(t.frame);
    }
    std::shared_ptr<ScreenCopy> keepOnScreen(const PixelRect& r) override {
        if (!frame_) return nullptr;
        SDL_RenderFlush(renderer_);
        return frame_->keep(r);
    }
    void beforeDrawing() override {
        if (frame_) frame_->settle();
    }
    void present(const std::vector<PixelRect>& changed,
                 const std::vector<std::shared_ptr<ScreenCopy>>& again) override {
        if (frame_) {
            SDL_RenderFlush(renderer_);
            frame_->show(changed, again);
            return;
        }
        if (!software_ || changed.empty()) {
            SDL_RenderPresent(renderer_);
            return;
        }
        // Only the redrawn regions travel to the screen.
        SDL_RenderFlush(renderer_);
        rects_.clear();
        for (const PixelRect& r : changed) rects_.push_back({r.x, r.y, r.w, r.h});
        if (SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size())) != 0)
            SDL_RenderPresent(renderer_);
    }
    void showBlank() {
        beforeDrawing();
        SDL_SetRenderDrawColor(renderer_, Backdrop::r, Backdrop::g, Backdrop::b, 255);
        SDL_RenderClear(renderer_);
        present({}, {});
    }
    // Reads the back buffer, so it must come after drawing and before presenting.
    bool savePNG(const std::filesystem::path& file) override {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!shot) return false;
        bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
                  savePng(shot, file);
        SDL_FreeSurface(shot);
        return ok;
    }

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SharedFrame> frame_;
    Uint32 subsystems_;
    bool software_;
    std::vector<SDL_Rect> rects_;
};

bool named(const char* variable) {
    const char* v = std::getenv(variable);
    return v && *v;
}
}  // namespace

std::optional<std::string> noDisplay() {
    if (named("DISPLAY") || named("WAYLAND_DISPLAY") || named("SDL_VIDEODRIVER")) return std::nullopt;
    return "no display found: set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to the display to open the window on, "
           "or SDL_VIDEODRIVER to choose a video driver";
}

std::unique_ptr<Video> openSdlWindow(const std::string& title, int width, int height,
                                     const std::string& rendererSetting, Logger& log) {
    // Touches arrive as finger events; a mouse must not pretend to be a finger as well.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Sound opens its own subsystem later, so the window does not wait for the audio device.
    const Uint32 subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (SDL_InitSubSystem(subsystems) != 0) {
        log.log(std::string("sdl: no video (") + SDL_GetError() + ")");
        return nullptr;
    }
    // A window nobody can see would run unseen until killed, writing the child's files.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !named("SDL_VIDEODRIVER")) {
        log.log("sdl: no display found (only SDL's " + driver +
                " driver started); set DISPLAY or WAYLAND_DISPLAY, or SDL_VIDEODRIVER to choose a driver");
        SDL_QuitSubSystem(subsystems);
        return nullptr;
    }
    const RendererDecision choice = chooseRenderer(rendererFactsOfThisMachine(rendererSetting));
    if (choice.kind == RendererKind::Software) {
        // Straight into the window's own framebuffer; a set SDL_FRAMEBUFFER_ACCELERATION still wins.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        log.log(std::string("sdl: no window (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(subsystems);
        return nullptr;
    }
    SoftwareTarget target;
    if (choice.kind != RendererKind::Software) {
        target.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!target.renderer)
            log.log(std::string("sdl: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    }
    if (!target.renderer) target = softwareTarget(window);
    SDL_Renderer* renderer = target.renderer;
    if (!renderer) {
        log.log(std::string("sdl: no renderer (") + SDL_GetError() + ")");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(subsystems);
        return nullptr;
    }
    SDL_RendererInfo info{};
    int pw = 0, ph = 0;
    SDL_GetRendererInfo(renderer, &info);
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    log.log(std::string("video: ") + (info.name ? info.name : "?") + " renderer (" + choice.why + "), " +
            std::to_string(pw) + "x" + std::to_string(ph) + " pixels" + (software ? ", " + target.how : ""));
    auto video = std::make_unique<SdlWindowVideo>(window, std::move(target), subsystems, software);
    // The window shows the backdrop colour at once, before any picture of the first scene loads.
    video->showBlank();
    return video;
}

}  // namespace engine
