// One frame of the multiplication scene with its balloons (update and headless render), and the
// whole cost of one question: build, judge, teardown.
#include "App.h"
#include "Classes/Game/Controller.h"
#include "Classes/Game/Math/Balloons.h"
#include "scenegame.h"
#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

namespace {

// The activity scene of one subject, its first question on screen.
struct BenchGame : bench::BenchApp {
    explicit BenchGame(const std::string& training = "multiply") : bench::BenchApp(11) {
        (*app->ztSettings)["training"] = training;
        app->scenes().gotoScene("scenegame");
        app->engine().advance(900);
    }
    Classes::Game::Math::Balloons* question() {
        auto* scene = dynamic_cast<SceneGame*>(app->scenes().get("scenegame"));
        for (auto& a : scene->controller()->activities())
            if (a->state() != Classes::Game::GameActivity::State::Idle)
                return dynamic_cast<Classes::Game::Math::Balloons*>(a.get());
        return nullptr;
    }

};

}  // namespace

static void BM_MultiplySceneFrame(benchmark::State& state) {
    BenchGame g;
    for (auto _ : state) {
        g.app->engine().step();
        g.app->engine().render();
    }
}
BENCHMARK(BM_MultiplySceneFrame)->Unit(benchmark::kMillisecond);

static void BM_OneQuestion(benchmark::State& state) {
    BenchGame g;
    g.app->engine().log().setEcho(false);
    long before = bench::residentKb();
    for (auto _ : state) {
        auto* q = g.question();
        if (!q) {
            state.SkipWithError("no question on screen");
            break;
        }
        // Judge the right balloon, then let the finish timer tear the question down and start the next.
        // Keep the run short of the reward step, which would wait for a sticker.
        (*g.app->ztSettings)["numberOfQuestionsRight"] = 1;
        q->tap(q->positionOfAnswer);
        g.app->engine().advance(1520);
        g.app->engine().log().clear();
    }
    state.counters["rss_growth_kb"] = static_cast<double>(bench::residentKb() - before);
}
BENCHMARK(BM_OneQuestion)->Unit(benchmark::kMillisecond)->Iterations(1000);

// The busiest frames of the other subjects: each question's first second (pieces rising and
// popping in), over questions ended by the home-and-back route so every activity comes.
static void BM_SubjectFrame(benchmark::State& state, const char* training) {
    BenchGame g(training);
    int frame = 0;
    for (auto _ : state) {
        g.app->engine().step();
        g.app->engine().render();
        // A fresh question every 60 frames: the scene is left and entered again.
        if (++frame % 60 == 0) {
            state.PauseTiming();
            g.app->scenes().removeScene("scenegame");
            g.app->scenes().gotoScene("scenemenu");
            g.app->scenes().gotoScene("scenegame");
            state.ResumeTiming();
        }
    }
}
BENCHMARK_CAPTURE(BM_SubjectFrame, decimalsFractions, "decimalsFractions")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SubjectFrame, geometry, "geometry")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SubjectFrame, measurement, "measurement")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SubjectFrame, playAll, "playAll")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SubjectFrame, multiply, "multiply")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SubjectFrame, divide, "divide")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SubjectFrame, spelling, "spelling")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SubjectFrame, syllables, "syllables")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SubjectFrame, partsOfSpeech, "partsOfSpeech")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SubjectFrame, sentenceJumble, "sentenceJumble")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SubjectFrame, grammarAndTense, "grammarAndTense")->Unit(benchmark::kMillisecond);
