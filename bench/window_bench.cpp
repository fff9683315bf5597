// What a window run costs before its first frame, on a real X display (skipped without one):
// the GL probe that tells a GPU from a CPU rasteriser (only asked where a graphics device
// exists), opening the window with the renderer the machine gets, and a frame of the idle
// main menu in that window.
#include "BenchSupport.h"
#include "engine/backend/sdl/RendererChoice.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/platform/Log.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

bool haveDisplay(benchmark::State& state) {
    const char* d = std::getenv("DISPLAY");
    if (d && *d && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    state.SkipWithError("no X display");
    return false;
}

}  // namespace

static void BM_GlRendererProbe(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    auto facts = engine::rendererFactsOfThisMachine("auto");
    long before = bench::residentKb();
    std::string name;
    for (auto _ : state) {
        auto gl = facts.glRenderer();
        name = gl.value_or("none");
    }
    state.counters["rss_added_kb"] = static_cast<double>(bench::residentKb() - before);
    state.SetLabel(name);
}
BENCHMARK(BM_GlRendererProbe)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_OpenWindow(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    engine::Logger log;
    log.setEcho(false);
    for (auto _ : state) {
        auto video = engine::openSdlWindow("bench", 1024, 768, "auto", log);
        if (!video) {
            state.SkipWithError("no window");
            break;
        }
    }
    state.SetLabel(log.lines().empty() ? "" : log.lines().back());
}
BENCHMARK(BM_OpenWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

// One frame of the main menu in a real window, once it has come in: the breathing play button
// redrawn and its region sent to the screen. This is what the idle menu costs each frame.
static void BM_WindowMenuFrame(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    auto docs = bench::freshFolder();
    {
        AppOptions options = bench::headless(docs);
        options.engine.headless = false;
        App app(std::move(options));
        app.engine().log().setEcho(false);
        app.start();
        if (!app.engine().painter()) {
            state.SkipWithError("no window");
        } else {
            // The menu's opening (curtains, buttons coming in) runs on the real clock.
            const Uint64 settled = SDL_GetTicks64() + 4000;
            while (SDL_GetTicks64() < settled) {
                app.engine().step();
                app.engine().render();
                SDL_Delay(16);
            }
            for (auto _ : state) {
                app.engine().step();
                app.engine().render();
            }
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(docs, ec);
}
BENCHMARK(BM_WindowMenuFrame)->Unit(benchmark::kMicrosecond);
