#include "core/WindowRun.h"

#include "backend/sdl/DisplayLoss.h"
#include "base/Video.h"
#include "core/Engine.h"
#include "display/Painter.h"

#include <SDL.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <string>

namespace engine {

namespace {

// Set by SIGTERM, SIGINT and SIGHUP (the terminal that started the app closed); the frame
// loop polls it, so nothing else happens inside the handler.
volatile std::sig_atomic_t stopSignalled = 0;

extern "C" void onStopSignal(int) { stopSignalled = 1; }

// The one press the stage follows: the mouse's left button or the first finger down.
struct Press {
    bool active = false;
    bool byFinger = false;
    SDL_FingerID finger = 0;
    double x0 = 0, y0 = 0;
};

class FrameLoop {
public:
    explicit FrameLoop(Engine& engine) : engine_(engine), window_(engine.video()->window()) {}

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

int runSdlLoop(Engine& engine) {
    if (!engine.video() || !engine.video()->renderer()) return 1;
    StopSignals signals;
    FrameLoop loop(engine);
    DisplayLossWatch display(engine.video()->window());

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
