#pragma once
// The developer's frame-rate and memory overlay: three small lines near the bottom-left corner,
// kept above every scene. Built and started only while the app's PROD_MODE is not true.
#include "engine/display/Display.h"
#include "engine/time/Timers.h"

#include <functional>
#include <memory>
#include <vector>

class App;

namespace Classes::Utils {

class Performance {
public:
    // Makes the group on the stage; builds and starts the overlay unless PROD_MODE is true.
    explicit Performance(App& app);
    ~Performance();
    Performance(const Performance&) = delete;
    Performance& operator=(const Performance&) = delete;

    void init();
    void start();
    // The per-frame measuring that start() runs; nowMs is the time since the app started.
    void updateFC(double nowMs);

    engine::GroupPtr group = std::make_shared<engine::Group>();
    bool built() const { return built_; }
    bool running() const { return bool(frameTimer_); }

    // Where the texture memory in use (bytes) is read; the painter's textures by default.
    std::function<size_t()> textureBytes;

    std::shared_ptr<engine::Text> version, holdTxt, memoryTxt;

private:

    App& app_;
    bool built_ = false;
    engine::TimerHandle frameTimer_;
    double prevMs_ = 0;
    std::vector<int> samples_;
    int counter_ = 1;
};

}  // namespace Classes::Utils
