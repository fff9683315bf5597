#pragma once
// What the benchmarks share: a fresh documents folder per app, the options of a headless app and
// the process's resident memory.
#include "App.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace bench {

inline std::filesystem::path freshFolder() {
    static std::mt19937 rng(std::random_device{}());
    auto p = std::filesystem::temp_directory_path() / ("pemdor-bench-" + std::to_string(rng()));
    std::filesystem::create_directories(p);
    return p;
}

// The process's resident memory in KB, from /proc (0 where it cannot be read).
inline long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

inline AppOptions headless(const std::filesystem::path& docs, uint32_t seed = 7) {
    AppOptions a;
    a.engine.headless = true;
    a.engine.platform.documentsDir = docs;
    a.engine.platform.cachesDir = docs / "caches";
    a.seed = seed;
    return a;
}

// A started headless app on its own folder, removed afterwards.
struct BenchApp {
    std::filesystem::path docs = freshFolder();
    std::unique_ptr<App> app;
    explicit BenchApp(uint32_t seed = 7) : app(std::make_unique<App>(headless(docs, seed))) {
        app->start();
        app->engine().log().setEcho(false);
    }
    ~BenchApp() {
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(docs, ec);
    }
};

}  // namespace bench
