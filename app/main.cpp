// Starts the app in a window on the main menu.
#include "App.h"

#include <cstdlib>
#include <string>

namespace {
// A whole number of milliseconds from the environment, or -1.
long envMs(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v) return -1;
    char* end = nullptr;
    long ms = std::strtol(v, &end, 10);
    return end != v && ms >= 0 ? ms : -1;
}
}  // namespace

int main() {
    AppOptions opt;
    opt.engine.headless = false;
    opt.config = AppConfig::fromEnvironment();
    opt.engine.platform.systemName = opt.config.systemName;
    opt.engine.platform.openUrlsOnDesktop = true;
    opt.engine.renderer = opt.config.renderer;
    // Smoke tests and benchmarks end the run after a while and keep its last frame.
    opt.engine.quitAfterMs = envMs("PEMDOR_QUIT_AFTER_MS");
    if (const char* shot = std::getenv("PEMDOR_SCREENSHOT")) opt.engine.lastFrameFile = shot;
    App app(std::move(opt));
    app.start();
    return app.engine().run();
}
