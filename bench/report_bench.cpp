// The weekly report's figures over a year of play: one row per activity code and day for all
// eighteen codes, a play-time row per day, read the way each showing and mode change reads them.
#include "Classes/Utils/DayStamp.h"
#include "Classes/Utils/ResultsFile.h"
#include "QV/Academics.h"
#include "QV/Classes/Screens/StatsFigures.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <random>

namespace {

using namespace QV::Classes::Screens;

// A folder removed when the benchmark program ends.
struct ScratchFolder {
    std::filesystem::path path;
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// A documents folder holding a year of daily rows, made once for every run of the benchmark.
const std::filesystem::path& yearOfPlay() {
    static const ScratchFolder docs{[] {
        std::mt19937 rng(11);
        auto p = std::filesystem::temp_directory_path() /
                 ("pemdor-bench-report-" + std::to_string(std::random_device{}()));
        std::filesystem::remove_all(p);
        std::filesystem::create_directories(p);
        auto db = std::get<engine::SqliteDb>(Classes::Utils::prepareResultsFile(p, [](const std::string&) {}));
        db.exec("BEGIN");
        std::time_t now = std::time(nullptr);
        for (int d = 0; d < 365; ++d) {
            int64_t day = Classes::Utils::dayStamp(now - static_cast<std::time_t>(d) * 86400);
            for (const auto& t : QV::academics().detailedQuestionTypesArray)
                db.run("INSERT INTO results (childName, exerciseID, exerciseGroup, scoreCorrect, scoreWrong, question, "
                       "day) VALUES ('zub', ?, 'Geometry', ?, ?, '', ?)",
                       {std::string(t.code), int64_t(rng() % 20), int64_t(rng() % 8), day});
            db.run("INSERT INTO seconds (childName, seconds, day) VALUES ('zub', ?, ?)", {int64_t(rng() % 3000), day});
        }
        db.exec("COMMIT");
        return p;
    }()};
    return docs.path;
}

void BM_WeeklyReportFigures(benchmark::State& state) {
    ResultsReader reader(yearOfPlay(), nullptr);
    auto mode = static_cast<StatsMode>(state.range(0));
    std::time_t now = std::time(nullptr);
    for (auto _ : state) benchmark::DoNotOptimize(buildStatsFigures(mode, reader, now, now - 120));
}
BENCHMARK(BM_WeeklyReportFigures)->Arg(1)->Arg(2)->Arg(3)->ArgName("mode")->Unit(benchmark::kMillisecond);

}  // namespace
