// Starts the app in a window on the main menu.
#include "App.h"
#include "engine/backend/sdl/SdlWindow.h"

#include <cstdio>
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
    // Both checks come before anything is made or written.
    if (auto why = engine::noDisplay()) {
        std::fprintf(stderr, "pemdor-grade3: %s\n", why->c_str());
        return 1;
    }
    auto folders = engine::Platform::userFolders(kAppFolder);
    if (auto* why = std::get_if<std::string>(&folders)) {
        std::fprintf(stderr, "pemdor-grade3: %s\n", why->c_str());
        return 1;
    }
    AppOptions opt;
    opt.engine.headless = false;
    opt.engine.platform.documentsDir = std::get<engine::Platform::UserFolders>(folders).documents;
    opt.engine.platform.cachesDir = std::get<engine::Platform::UserFolders>(folders).caches;
    opt.config = AppConfig::fromEnvironment();
    opt.engine.platform.systemName = opt.config.systemName;
    opt.engine.platform.openUrlsOnDesktop = true;
    opt.engine.renderer = opt.config.renderer;
    // Smoke tests and benchmarks end the run after a while and keep its last frame.
    opt.engine.quitAfterMs = envMs("PEMDOR_QUIT_AFTER_MS");
    if (const char* shot = std::getenv("PEMDOR_SCREENSHOT")) opt.engine.lastFrameFile = shot;
    App app(std::move(opt));
    // No window (the engine logged why): nothing is started, and no box is written.
    if (!app.engine().video()) return 1;
    app.start();
    return app.engine().run();
}
