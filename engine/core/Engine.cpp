/*
 * Builds the parts of a run, drives its frames and takes the parts down in a set order. A frame
 * has two halves: step() runs posted work, timers and transitions, and render() draws and presents
 * what they changed. A window run hands control to runSdlLoop, while a headless run moves when
 * advance() pushes the virtual clock forward, which steps but does not draw. The painter is
 * replaced whenever the video target is renewed, so callbacks look it up at each call instead of
 * keeping it.
 */
#include "core/Engine.h"

#include "backend/headless/Offscreen.h"
#include "backend/sdl/SdlWindow.h"
#include "core/WindowRun.h"
#include "ui/WebView.h"
#include "base/Video.h"
#include "display/Painter.h"

#include <cmath>

namespace engine {

// The initializers rely on the order of the members in the class: opt_ is filled before platform_
// reads it, and stage_ exists before touches_ takes its bare pointer.
Engine::Engine(EngineOptions opt)
    : opt_(std::move(opt)),
      stage_(std::make_shared<Group>()),
      touches_(stage_.get()),
      platform_(opt_.platform) {
    stage_->name = "stage";
    if (opt_.headless) {
        auto vc = std::make_unique<VirtualClock>(opt_.virtualEpoch);
        // The bare pointer is taken before clock_ becomes the owner; it stays null in a window
        // run, which is how advance() tells the two apart.
        virtual_ = vc.get();
        clock_ = std::move(vc);
        log_.setEcho(false);
        video_ = makeOffscreenVideo(opt_.windowWidth, opt_.windowHeight);
    } else {
        clock_ = std::make_unique<RealClock>();
        video_ = openSdlWindow(opt_.title, opt_.windowWidth, opt_.windowHeight, opt_.renderer, log_);
    }
    scenes_ = std::make_unique<SceneManager>(*stage_, transitions_, log_, kStageWidth, kStageHeight);
    platform_.setLog(&log_);
    alerts_ = std::make_unique<Alerts>(*stage_, kStageWidth, kStageHeight);
    makePainter();
    alerts_->setMeasure([this](const Text& t) {
        if (painter_) painter_->measure(t);
    });
    timers_.setNow(clock_->nowMs());
    transitions_.setNow(clock_->nowMs());
    audio_ = std::make_unique<Audio>(makeSilentOutput(), timers_, *clock_, log_, opt_.assetDir,
                                     [this](std::function<void()> fn) { post(std::move(fn)); });
    // A window's sound device opens after its first frame (the loop asks for it), so the
    // first picture does not wait for the device.
    if (!opt_.headless) {
        audio_->deferOutput([this]() -> std::unique_ptr<AudioOutput> {
            std::string why;
            auto sound = openMixerOutput(Audio::kChannels, why);
            if (!sound) log_.log("audio: no sound device (" + why + "); playing silently");
            return sound;
        });
    }
    http_ = std::make_unique<Http>([this](std::function<void()> fn) { post(std::move(fn)); });
    timers_.every(UnsavedBoxes::kSaveAgainEveryMs, [this] { unsavedBoxes_.saveAgain(); });
}

// The desktop service is attached only in a window run, so a headless run makes the object without
// one.
Notifications& Engine::notifications() {
    if (!notifications_) {
        notifications_ = std::make_unique<Notifications>(platform_, timers_, *clock_, log_);
        notifications_->setTitle(opt_.title);
        if (!opt_.headless) notifications_->setService(openDesktopNotifications(opt_.title));
    }
    return *notifications_;
}

// http_ outlives this body, so a reply may still be posted meanwhile; it only lands in queue_,
// which no step() empties any more.
Engine::~Engine() {
    notifications_.reset();
    // Scenes hold components whose listeners point into the engine: they go first.
    scenes_.reset();
    audio_.reset();
    alerts_.reset();
    timers_.cancelAll();
    transitions_.cancelAll();
    stage_->removeAll();
    // The painter uses the video's renderer and its callbacks hold a bare pointer to the video, so
    // it must go before the video.
    painter_.reset();
    video_.reset();
}

void Engine::post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.push_back(std::move(fn));
}

void Engine::sendSystemEvent(const std::string& phase) {
    system_.dispatch("system", phase);
    // The listeners have saved what they save on leaving; a box whose save failed before, or
    // just now, gets one more try while the process still lives.
    if (phase == "applicationSuspend" || phase == "applicationExit") unsavedBoxes_.saveAgain();
}

void Engine::step() {
    ++frames_;
    if (launchPending_) {
        // Cleared before the event goes out, so a launch() made by a listener holds for the next
        // frame.
        launchPending_ = false;
        sendSystemEvent("applicationStart");
    }
    std::vector<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        // Taking the whole queue lets the work run without the lock: a function that calls post()
        // does not deadlock, and what it posts waits for the next step.
        work.swap(queue_);
    }
    for (auto& fn : work) fn();
    double now = clock_->nowMs();
    timers_.tick(now);
    transitions_.tick(now);
}

// kStageWidth is a double, so the division keeps its fraction: 1536 pixels give 1.5.
double Engine::scaleX() const { return video_ ? video_->pixelWidth() / kStageWidth : 1; }
double Engine::scaleY() const { return video_ ? video_->pixelHeight() / kStageHeight : 1; }

void Engine::makePainter() {
    if (video_ && video_->renderer())
        painter_ = std::make_unique<Painter>(video_->renderer(), log_, opt_.assetDir, opt_.fonts);
    if (!painter_) return;
    painter_->setSoftwareSurface([video = video_.get()] { return video->softwareSurface(); });
    painter_->setScreenCopies([video = video_.get()](const PixelRect& r) { return video->keepOnScreen(r); });
}

void Engine::prepareTarget() {
    if (!video_) return;
    if (video_->targetOutdated()) {
        // The painter's pictures belong to the renderer: they go first, and come back as
        // they are drawn again.
        painter_.reset();
        video_->renewTarget();
        makePainter();
        if (!painter_) log_.log("video: no renderer after the window changed size");
    }
    video_->beforeDrawing();
}

// Draws what changed on the stage since the last frame; a frame in which nothing changed
// presents nothing.
void Engine::render() {
    // Must come before the painter is tested, since renewing the target can leave none.
    prepareTarget();
    if (!painter_) return;
    const Painter::Frame frame = painter_->drawChanges(*stage_, scaleX(), scaleY(), video_->keepsFrame());
    if (frame.drawn) video_->present(frame.regions, frame.again);
}


int Engine::run() {
    if (opt_.headless) return 1;
    return runSdlLoop(*this);
}

void Engine::advance(double ms) {
    if (!virtual_) return;
    // Frames fall on multiples of the frame time; ms that do not fill a frame carry over.
    double target = virtual_->nowMs() + ms;
    // The small tolerance keeps rounding in the repeated additions from losing a frame, such as
    // the 60th of advance(1000).
    while (virtual_->nowMs() + kFrameMs <= target + 1e-9) {
        virtual_->advanceMs(kFrameMs);
        step();
    }
    if (target > virtual_->nowMs()) virtual_->advanceMs(target - virtual_->nowMs());
}

void Engine::tap(double x, double y) {
    touches_.began(x, y);
    touches_.ended(x, y);
    touches_.tap(x, y);
}

void Engine::touchBegan(double x, double y) { touches_.began(x, y); }
void Engine::touchMoved(double x, double y) { touches_.moved(x, y); }
void Engine::touchEnded(double x, double y) { touches_.ended(x, y); }

// With x from 0 to 80 and 8 steps the moves land on 10, 20 and so on to 80, a frame after each.
// With steps of 0 or less the touch begins and ends without a move.
void Engine::drag(double x0, double y0, double x1, double y1, int steps) {
    touches_.began(x0, y0);
    for (int i = 1; i <= steps; ++i) {
        double t = static_cast<double>(i) / steps;
        touches_.moved(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t);
        advance(kFrameMs);
    }
    touches_.ended(x1, y1);
}

bool Engine::renderToPNG(const std::filesystem::path& file) {
    prepareTarget();
    if (!painter_ || !video_) return false;
    // Draws the whole stage, not just the changes, and presents nothing.
    painter_->draw(*stage_, scaleX(), scaleY());
    return video_->savePNG(file);
}

std::shared_ptr<WebView> newWebView(Group* parent, Engine& engine, const WebViewOptions& opt) {
    WebViewServices s;
    s.platform = &engine.platform();
    s.log = &engine.log();
    // The view's callbacks refer to the engine, so the engine must outlive their use.
    s.measure = [&engine](const Text& t) {
        if (auto* painter = engine.painter()) painter->measure(t);
    };
    s.post = [&engine](std::function<void()> fn) { engine.post(std::move(fn)); };
    auto view = std::make_shared<WebView>(opt, std::move(s));
    if (parent) parent->insert(view);
    return view;
}

}  // namespace engine
