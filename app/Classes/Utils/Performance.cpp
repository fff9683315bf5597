/*
 * Shows three small text lines near the bottom of the screen and refreshes two of them from the
 * frame clock. Outside PROD_MODE the constructor runs init for the texts and then start for the
 * frame timer. updateFC collects one rate per frame, and every tenth sample yields a new average
 * and memory figure.
 */
#include "Classes/Utils/Performance.h"

#include "App.h"
#include "engine/display/Painter.h"

#include <cmath>
#include <cstdio>
#include <numeric>

namespace Classes::Utils {

namespace {

const engine::Color kOrange{1, 0.4118f, 0, 1};
const engine::Color kDarkRed{0.6078f, 0.1961f, 0.1961f, 1};
constexpr int kFramesPerFigure = 10;
constexpr int kSteadyAbove = 45;

// Up to 14 significant digits without trailing zeros, so 12.5 stays "12.5" and 3.0 becomes "3".
std::string numberText(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", v);
    return buf;
}

std::string versionText(const engine::Box* settings) {
    if (!settings || !settings->has("versionNumber")) return "not set";
    const auto& v = settings->at("versionNumber");
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number()) return numberText(v.get<double>());
    return v.dump();
}

std::shared_ptr<engine::Text> line(engine::Group* g, const std::string& text, double y) {
    auto t = engine::newText(g, text, "Helvetica", 12, 0, y, kOrange);
    t->anchorX = 0;
    t->anchorY = 0;
    t->align = engine::Text::Align::Left;
    return t;
}

}  // namespace

Performance::Performance(App& app) : app_(app) {
    group->name = "Performance";
    app_.engine().stage().insert(group);
    textureBytes = [this]() -> size_t {
        auto* p = app_.engine().painter();
        return p ? p->textureBytes() : 0;
    };
    // In PROD_MODE only the empty group joins the stage: no texts are made and no timer runs.
    if (app_.PROD_MODE) return;
    init();
    start();
}

Performance::~Performance() {
    // The frame callback captures this and must not outlive it.
    if (frameTimer_) app_.timers().cancel(frameTimer_);
    group->removeSelf();
}

void Performance::init() {
    group->removeAll();
    version = line(group.get(), "ver:" + versionText(app_.ztSettings.get()), 0);
    version->name = "version";
    holdTxt = line(group.get(), "FPS steady", 16);
    holdTxt->name = "holdTxt";
    memoryTxt = line(group.get(), "00 00.00 000", 32);
    memoryTxt->name = "memoryTxt";
    group->x = 10;
    group->y = app_.screen._H - 70;
    group->alpha = 1;
    built_ = true;
}

void Performance::start() {
    app_.log("performance started");
    // A second start replaces the running timer; two of them would feed samples_ twice per frame.
    if (frameTimer_) app_.timers().cancel(frameTimer_);
    prevMs_ = 0;
    samples_.clear();
    counter_ = 1;
    frameTimer_ = app_.timers().onFrame([this](double nowMs) { updateFC(nowMs); }, this);
}

void Performance::updateFC(double nowMs) {
    if (auto* stage = group->parent()) stage->toFront(group.get());
    const double step = nowMs - prevMs_;
    // A frame with no time step gives no rate; counting it would divide by zero.
    if (step <= 0) return;
    // Cut to whole frames per second: a step of 16 ms gives 62.
    samples_.push_back(int(1000.0 / step));
    // counter_ starts at 1, so nine counted frames raise it to 10 and the tenth makes the figure
    // from ten samples.
    if (counter_ >= kFramesPerFigure) {
        counter_ = 1;
        const double sum = std::accumulate(samples_.begin(), samples_.end(), 0.0);
        const int average = int(sum / double(samples_.size()));
        samples_.clear();
        // Cut, not rounded, to two decimals of a million bytes: 12345678 gives 1234 and then
        // 12.34.
        const double megabytes = std::floor(double(textureBytes ? textureBytes() : 0) / 10000.0) / 100.0;
        if (memoryTxt) {
            memoryTxt->text = std::to_string(average) + " FPS, " + numberText(megabytes) + " MB";
            memoryTxt->anchorX = 0;
            memoryTxt->x = 0;
        }
        if (holdTxt) {
            // An average of exactly 45 still reads as poor.
            const bool steady = average > kSteadyAbove;
            holdTxt->text = steady ? "FPS steady" : "FPS poor";
            holdTxt->fill = steady ? kOrange : kDarkRed;
        }
    } else {
        ++counter_;
    }
    prevMs_ = nowMs;
}

}  // namespace Classes::Utils
