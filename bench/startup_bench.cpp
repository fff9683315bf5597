// Start-up to the first drawn frame of the main menu, one answer through the results store,
// and one headless frame of the main menu.
#include "App.h"
#include "Classes/Utils/Database.h"
#include "BenchSupport.h"
#include "engine/display/Painter.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using bench::freshFolder;
using bench::headless;

static void BM_StartupToFirstMenuFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto docs = freshFolder();
        state.ResumeTiming();
        {
            App app(headless(docs));
            app.start();
            app.engine().step();
            app.engine().render();
        }
        state.PauseTiming();
        std::filesystem::remove_all(docs);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToFirstMenuFrame)->Unit(benchmark::kMillisecond);

static void BM_AnswerThroughResultsStore(benchmark::State& state) {
    auto docs = freshFolder();
    {
        App app(headless(docs));
        app.start();
        app.engine().log().setEcho(false);
        const char* codes[] = {"QVG3-A01-Multiply", "QVG3-A02-Divide", "QVG3-A07-Spelling", "QVG3-A13-Area"};
        int i = 0;
        for (auto _ : state) {
            app.app.dispatch("onQVState", (i & 1) ? "onWrongAnswer" : "onCorrectAnswer",
                             {{"exerciseId", codes[i % 4]}, {"exerciseGroup", "Bench"}, {"exerciseGrade", "3"}});
            ++i;
            if (i % 1000 == 0) app.engine().log().clear();
        }
    }
    std::filesystem::remove_all(docs);
}
BENCHMARK(BM_AnswerThroughResultsStore)->Unit(benchmark::kMicrosecond);

static void BM_HeadlessMenuFrame(benchmark::State& state) {
    auto docs = freshFolder();
    {
        App app(headless(docs));
        app.start();
        app.engine().advance(3000);
        for (auto _ : state) {
            app.engine().step();
            app.engine().render();
        }
    }
    std::filesystem::remove_all(docs);
}
BENCHMARK(BM_HeadlessMenuFrame)->Unit(benchmark::kMillisecond);


// The subject menu, a frame at a time once its buttons have come in.
static void BM_HeadlessSubjectMenuFrame(benchmark::State& state) {
    auto docs = freshFolder();
    {
        App app(headless(docs));
        app.start();
        app.engine().advance(1000);
        app.scenes().gotoScene("scenelevelmenu");
        app.engine().advance(3000);
        for (auto _ : state) {
            app.engine().step();
            app.engine().render();
        }
    }
    std::filesystem::remove_all(docs);
}
BENCHMARK(BM_HeadlessSubjectMenuFrame)->Unit(benchmark::kMillisecond);

// A frame that draws the whole main menu, as the first frame and a frame after the window
// lost its pixels do.
static void BM_HeadlessMenuFullRedraw(benchmark::State& state) {
    auto docs = freshFolder();
    {
        App app(headless(docs));
        app.start();
        app.engine().advance(3000);
        for (auto _ : state) {
            app.engine().step();
            app.engine().painter()->redrawAll();
            app.engine().render();
        }
    }
    std::filesystem::remove_all(docs);
}
BENCHMARK(BM_HeadlessMenuFullRedraw)->Unit(benchmark::kMillisecond);
