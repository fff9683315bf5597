// The feedback around an answer: one frame at a burst's busiest (six star bursts at once, as
// a sentence-jumble answer makes, updated and drawn headless), and what sound adds to
// start-up when a real mixer is opened (the dummy device where there is no sound card).
#include "App.h"
#include "BenchSupport.h"
#include "Classes/Game/Particles.h"
#include "Classes/Utils/Sound.h"
#include "engine/audio/MusicPlayer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>

using bench::freshFolder;
using bench::headless;

// range(0) bursts at once; range(1) 1 to draw the frame as well as update it.
static void BM_BurstBusiestFrame(benchmark::State& state) {
    auto docs = freshFolder();
    {
        App app(headless(docs));
        app.start();
        app.engine().advance(1000);
        engine::Bus bus("scene");
        Classes::Game::Particles stars(app);
        stars.init({.scene = &bus, .disp = &app.engine().stage()});
        const int bursts = static_cast<int>(state.range(0));
        for (auto _ : state) {
            state.PauseTiming();
            for (int i = 0; i < bursts; ++i)
                bus.dispatch("onGameState", "particles", {{"x", 150 + 140 * i}, {"y", 384}});
            state.ResumeTiming();
            app.engine().advance(engine::Engine::kFrameMs);
            if (state.range(1)) app.engine().render();
            state.PauseTiming();
            app.engine().advance(1100);  // the pieces go
            state.ResumeTiming();
        }
        state.counters["pieces"] = bursts * Classes::Game::Particles::kPieces;
    }
    std::filesystem::remove_all(docs);
}
BENCHMARK(BM_BurstBusiestFrame)
    ->ArgsProduct({{0, 1, 6}, {0, 1}})
    ->ArgNames({"bursts", "drawn"})
    ->Unit(benchmark::kMicrosecond);

// The sound's part of start-up in a window run: opening the device, setting up the players
// and starting the music stream (clips load when first asked for).
static void BM_StartupSoundWithMixer(benchmark::State& state) {
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Timers timers;
    engine::VirtualClock clock(0);
    engine::Logger log;
    log.setEcho(false);
    for (auto _ : state) {
        std::string why;
        auto out = engine::openMixerOutput(engine::Audio::kChannels, why);
        if (!out) {
            state.SkipWithError(("no audio device: " + why).c_str());
            break;
        }
        engine::Audio audio(std::move(out), timers, clock, log, PEMDOR_ASSET_DIR, [](std::function<void()>) {});
        engine::MusicPlayer music(audio, 0.7);
        music.addTrack("media/audio/funny-farm.mp3", "MainMusic");
        music.play();
        benchmark::DoNotOptimize(audio.musicPlaying());
    }
}
BENCHMARK(BM_StartupSoundWithMixer)->Unit(benchmark::kMillisecond);
