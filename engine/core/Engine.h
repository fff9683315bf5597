#pragma once
// The engine a run stands on: clock, timers, transitions, the stage and its touches, scenes,
// the platform layers, and a video output (a real window or an off-screen surface). One
// Engine per app; tests make as many as they like.
#include "anim/Transitions.h"
#include "audio/Audio.h"
#include "display/Display.h"
#include "display/Touch.h"
#include "event/Bus.h"
#include "net/Http.h"
#include "platform/AdsLayer.h"
#include "platform/AnalyticsLayer.h"
#include "platform/Log.h"
#include "platform/Notifications.h"
#include "platform/Platform.h"
#include "scene/SceneManager.h"
#include "store/UnsavedBoxes.h"
#include "time/Clock.h"
#include "time/Timers.h"
#include "ui/Alert.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Painter;
class Video;
class WebView;
struct WebViewOptions;

struct EngineOptions {
    bool headless = true;
    int windowWidth = 1024;   // pixels of the window or the off-screen surface
    int windowHeight = 768;
    std::string title = "";  // the window's and the reminders' title
    std::filesystem::path assetDir;  // where images, fonts and sounds are found
    PlatformOptions platform;
    std::time_t virtualEpoch = 1767261600;  // wall clock at the start of a headless run
    // Font names the app uses, mapped to font files; the alerts' two fonts among them.
    std::map<std::string, std::filesystem::path> fonts;
    // A window run that ends by itself after this many milliseconds (negative: never), saving
    // its last frame as PNG to lastFrameFile when one is named. Smoke tests and benchmarks.
    long quitAfterMs = -1;
    std::filesystem::path lastFrameFile;
    // How a window draws: "software" or "accelerated" forces either; anything else ("auto")
    // lets the machine decide (see backend/sdl/RendererChoice.h).
    std::string renderer = "auto";
};

class Engine {
public:
    static constexpr double kStageWidth = 1024;
    static constexpr double kStageHeight = 768;
    static constexpr double kFrameMs = 1000.0 / 60.0;

    explicit Engine(EngineOptions opt);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineOptions& options() const { return opt_; }
    bool headless() const { return opt_.headless; }

    Logger& log() { return log_; }
    Clock& clock() { return *clock_; }
    // Only in a headless run.
    VirtualClock* virtualClock() { return virtual_; }
    Timers& timers() { return timers_; }
    Transitions& transitions() { return transitions_; }
    Group& stage() { return *stage_; }
    TouchDispatcher& touches() { return touches_; }
    SceneManager& scenes() { return *scenes_; }
    Platform& platform() { return platform_; }
    // Local notifications: made at first use; a window run hands them to the desktop service.
    Notifications& notifications();
    AdsLayer& ads() { return ads_; }
    UsageAnalytics& analytics() { return analytics_; }
    GameAnalyticsLayer& gameAnalytics() { return gameAnalytics_; }
    // Sound: SDL2_mixer in a window run (silent when no audio device opens), silent and
    // recorded in a headless run.
    Audio& audio() { return *audio_; }
    // Native-style alerts, drawn over everything on the stage.
    Alerts& alerts() { return *alerts_; }
    // Application events: phases "applicationStart", "applicationSuspend",
    // "applicationResume", "applicationExit" of the event "system".
    Bus& system() { return system_; }
    // HTTP requests; replies arrive on the event loop (through post), never after the engine.
    Http& http() { return *http_; }
    // Boxes saved again after a failed save: every few seconds, and after a suspend or exit.
    UnsavedBoxes& unsavedBoxes() { return unsavedBoxes_; }

    // Runs fn on the event loop at the next frame; safe to call from any thread.
    void post(std::function<void()> fn);

    // One frame: queued work, timers and per-frame listeners, then transitions.
    void step();
    uint64_t frameCount() const { return frames_; }

    // Delivers an application event at once.
    void sendSystemEvent(const std::string& phase);
    // The first frame delivers "applicationStart".
    void launch() { launchPending_ = true; }

    // Draws the stage to the video output.
    void render();
    Painter* painter() { return painter_.get(); }
    // Pixels per stage unit of the output.
    double scaleX() const;
    double scaleY() const;

    // The real window: runs frames at 60 per second until the window closes or the process
    // is asked to stop; ends with "applicationExit". Returns the exit code.
    int run();
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Headless: moves the virtual clock by ms, one frame at a time.
    void advance(double ms);
    void tap(double x, double y);
    void touchBegan(double x, double y);
    void touchMoved(double x, double y);
    void touchEnded(double x, double y);
    void drag(double x0, double y0, double x1, double y1, int steps = 8);
    // Renders the stage and writes it as PNG.
    bool renderToPNG(const std::filesystem::path& file);
    Video* video() { return video_.get(); }

private:
    EngineOptions opt_;
    Logger log_;
    std::unique_ptr<Clock> clock_;
    VirtualClock* virtual_ = nullptr;
    Timers timers_;
    Transitions transitions_;
    std::shared_ptr<Group> stage_;
    TouchDispatcher touches_;
    std::unique_ptr<SceneManager> scenes_;
    Platform platform_;
    AdsLayer ads_;
    UsageAnalytics analytics_;
    GameAnalyticsLayer gameAnalytics_;
    std::unique_ptr<Alerts> alerts_;
    Bus system_{"system"};
    UnsavedBoxes unsavedBoxes_;
    std::unique_ptr<Video> video_;
    std::unique_ptr<Painter> painter_;
    void makePainter();
    // Makes the drawing target ready for a frame: anew when the window's size changed, and
    // free of the frame the screen may still be reading.
    void prepareTarget();
    std::mutex queueMutex_;
    std::vector<std::function<void()>> queue_;
    uint64_t frames_ = 0;
    bool launchPending_ = false;
    bool quitRequested_ = false;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Notifications> notifications_;  // cancels its timers in ~Engine, before they go
    // Last member, so it goes first: its worker stops before the queue it posts to.
    std::unique_ptr<Http> http_;
};

// A web view that measures its text with this engine's painter and hands its replies back on
// the engine's loop.
std::shared_ptr<WebView> newWebView(Group* parent, Engine& engine, const WebViewOptions& opt);

}  // namespace engine
