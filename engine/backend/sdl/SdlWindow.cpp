#include "backend/sdl/SdlWindow.h"

#include "backend/sdl/DisplayLoss.h"
#include "backend/sdl/RendererChoice.h"
#include "core/Engine.h"
#include "display/Painter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

namespace engine {

namespace {

// Set by SIGTERM, SIGINT and SIGHUP (the terminal that started the app closed); the frame
// loop polls it, so nothing else happens inside the handler.
volatile std::sig_atomic_t stopSignalled = 0;

extern "C" void onStopSignal(int) { stopSignalled = 1; }

class SdlWindowVideo : public Video {
public:
    SdlWindowVideo(SDL_Window* window, SDL_Renderer* renderer, Uint32 subsystems, bool software)
        : window_(window), renderer_(renderer), subsystems_(subsystems), software_(software) {}
    ~SdlWindowVideo() override {
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(subsystems_);
    }
    SDL_Renderer* renderer() override { return renderer_; }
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
    // The software renderer draws into the window's own surface, which keeps its pixels; an
    // accelerated back buffer is undefined after each present.
    bool keepsFrame() const override { return software_; }
    // The software renderer's target is the window's surface (fetched anew, as a resize replaces it).
    SDL_Surface* softwareSurface() override { return software_ ? SDL_GetWindowSurface(window_) : nullptr; }
    void present(const std::vector<PixelRect>& changed) override {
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
        SDL_SetRenderDrawColor(renderer_, Backdrop::r, Backdrop::g, Backdrop::b, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderPresent(renderer_);
    }
    // Reads the back buffer, so it must come after drawing and before presenting.
    bool savePNG(const std::filesystem::path& file) override {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!shot) return false;
        bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
                  IMG_SavePNG(shot, file.string().c_str()) == 0;
        SDL_FreeSurface(shot);
        return ok;
    }

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    Uint32 subsystems_;
    bool software_;
    std::vector<SDL_Rect> rects_;
};

// The one press the stage follows: the mouse's left button or the first finger down.
struct Press {
    bool active = false;
    bool byFinger = false;
    SDL_FingerID finger = 0;
    double x0 = 0, y0 = 0;
};

class FrameLoop {
public:
    explicit FrameLoop(Engine& engine) : engine_(engine), window_(SDL_RenderGetWindow(engine.video()->renderer())) {}

    // False when the run should end.
    bool handle(const SDL_Event& ev) {
        switch (ev.type) {
            case SDL_QUIT: return false;
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT && !press_.active)
                    begin(false, 0, windowToStage(ev.button.x, ev.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (ev.motion.which != SDL_TOUCH_MOUSEID && press_.active && !press_.byFinger)
                    move(windowToStage(ev.motion.x, ev.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT && press_.active &&
                    !press_.byFinger)
                    end(windowToStage(ev.button.x, ev.button.y));
                break;
            case SDL_FINGERDOWN:
                if (!press_.active) begin(true, ev.tfinger.fingerId, fingerToStage(ev.tfinger.x, ev.tfinger.y));
                break;
            case SDL_FINGERMOTION:
                if (press_.active && press_.byFinger && press_.finger == ev.tfinger.fingerId)
                    move(fingerToStage(ev.tfinger.x, ev.tfinger.y));
                break;
            case SDL_FINGERUP:
                if (press_.active && press_.byFinger && press_.finger == ev.tfinger.fingerId)
                    end(fingerToStage(ev.tfinger.x, ev.tfinger.y));
                break;
            case SDL_WINDOWEVENT: window(ev.window.event); break;
            // Typed text and editing keys go to the focused text field through the system bus.
            case SDL_TEXTINPUT: engine_.system().dispatch("textInput", "text", {{"text", std::string(ev.text.text)}}); break;
            case SDL_KEYDOWN:
                if (ev.key.keysym.sym == SDLK_RETURN || ev.key.keysym.sym == SDLK_KP_ENTER)
                    engine_.system().dispatch("key", "down", {{"keyName", "return"}});
                else if (ev.key.keysym.sym == SDLK_BACKSPACE)
                    engine_.system().dispatch("key", "down", {{"keyName", "backspace"}});
                break;
            default: break;
        }
        return true;
    }
    bool suspended() const { return suspended_; }

private:
    static constexpr double kTapTravel = 10;  // stage units a tap may wander

    Point windowToStage(int x, int y) const {
        // Mouse positions are in window units, which differ from pixels on dense screens.
        int w = 1, h = 1;
        SDL_GetWindowSize(window_, &w, &h);
        return {x * Engine::kStageWidth / std::max(w, 1), y * Engine::kStageHeight / std::max(h, 1)};
    }
    static Point fingerToStage(float x, float y) { return {x * Engine::kStageWidth, y * Engine::kStageHeight}; }

    void begin(bool byFinger, SDL_FingerID finger, Point p) {
        press_ = {true, byFinger, finger, p.x, p.y};
        engine_.touches().began(p.x, p.y);
    }
    void move(Point p) { engine_.touches().moved(p.x, p.y); }
    void end(Point p) {
        press_.active = false;
        engine_.touches().ended(p.x, p.y);
        if (std::hypot(p.x - press_.x0, p.y - press_.y0) < kTapTravel) engine_.touches().tap(p.x, p.y);
    }
    void window(Uint8 what) {
        // The window's pixels may be gone (uncovered, resized, restored): the next frame draws all.
        if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED ||
            what == SDL_WINDOWEVENT_SHOWN || what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED)
            if (Painter* p = engine_.painter()) p->redrawAll();
        if (what == SDL_WINDOWEVENT_MINIMIZED && !suspended_) {
            suspended_ = true;
            engine_.sendSystemEvent("applicationSuspend");
        } else if ((what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED) && suspended_) {
            suspended_ = false;
            engine_.sendSystemEvent("applicationResume");
        }
    }

    Engine& engine_;
    SDL_Window* window_;
    Press press_;
    bool suspended_ = false;
};

// Keeps the previous handlers and puts them back when the loop ends.
class StopSignals {
public:
    StopSignals() {
        stopSignalled = 0;
        struct sigaction sa {};
        sa.sa_handler = onStopSignal;
        sigemptyset(&sa.sa_mask);
        sigaction(SIGTERM, &sa, &oldTerm_);
        sigaction(SIGINT, &sa, &oldInt_);
        sigaction(SIGHUP, &sa, &oldHup_);
    }
    ~StopSignals() {
        sigaction(SIGTERM, &oldTerm_, nullptr);
        sigaction(SIGINT, &oldInt_, nullptr);
        sigaction(SIGHUP, &oldHup_, nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    struct sigaction oldTerm_ {}, oldInt_ {}, oldHup_ {};
};

}  // namespace

namespace {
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
    SDL_Renderer* renderer = nullptr;
    if (choice.kind == RendererKind::Software) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    } else {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer) {
            log.log(std::string("sdl: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        }
    }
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
            std::to_string(pw) + "x" + std::to_string(ph) + " pixels");
    auto video = std::make_unique<SdlWindowVideo>(window, renderer, subsystems, software);
    // The window shows the backdrop colour at once, before any picture of the first scene loads.
    video->showBlank();
    return video;
}

int runSdlLoop(Engine& engine) {
    if (!engine.video() || !engine.video()->renderer()) return 1;
    StopSignals signals;
    FrameLoop loop(engine);
    DisplayLossWatch display(SDL_RenderGetWindow(engine.video()->renderer()));

    // Smoke tests and benchmarks run for a fixed time and may keep the last frame.
    const long quitAfterMs = engine.options().quitAfterMs;
    const std::filesystem::path& screenshot = engine.options().lastFrameFile;
    const Uint64 started = SDL_GetTicks64();

    const double ticksPerFrame = static_cast<double>(SDL_GetPerformanceFrequency()) * Engine::kFrameMs / 1000.0;
    double nextFrame = static_cast<double>(SDL_GetPerformanceCounter());
    bool running = true;
    while (running && !stopSignalled && !display.lost()) {
        SDL_Event ev;
        while (running && SDL_PollEvent(&ev)) running = loop.handle(ev);
        if (!running || display.lost()) break;

        engine.step();
        if (engine.quitRequested()) break;
        if (quitAfterMs >= 0 && SDL_GetTicks64() - started >= static_cast<Uint64>(quitAfterMs)) {
            if (!screenshot.empty() && !engine.renderToPNG(screenshot))
                engine.log().log("screenshot failed: " + screenshot.string());
            break;
        }
        if (!loop.suspended()) {
            engine.render();
            if (engine.frameCount() == 1)
                engine.log().log("video: first frame " + std::to_string(SDL_GetTicks64()) + " ms after the video started");
        }
        // The sound device opens once the first frame is out; what played before it sounds now.
        if (engine.audio().outputDeferred()) engine.audio().openOutput();

        // Vsync usually holds us to the display; this keeps to 60 frames a second without it.
        nextFrame += ticksPerFrame;
        double now = static_cast<double>(SDL_GetPerformanceCounter());
        if (now < nextFrame) {
            SDL_Delay(static_cast<Uint32>((nextFrame - now) * 1000.0 / SDL_GetPerformanceFrequency()));
        } else if (now - nextFrame > 5 * ticksPerFrame) {
            nextFrame = now;  // fell far behind (a stall): start afresh rather than rush
        }
    }
    if (display.lost()) engine.log().log("sdl: the display went away; ending the run");
    engine.sendSystemEvent("applicationExit");
    if (display.lost()) endAfterDisplayLoss();
    return 0;
}

}  // namespace engine
