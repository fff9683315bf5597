#include "QV/Classes/Screens/StatsScreen_old.h"

#include "App.h"
#include "QV/Classes/Scores/Scores.h"
#include "QV/Classes/Screens/ScreenNames.h"

#include <cmath>

namespace QV::Classes::Screens {

using Scores = QV::Classes::Scores::Scores;

namespace {
const char* const kFont = "MarkerFelt-Wide";
constexpr int kEntries = 12;

// A sheet of the family box, or null when the box has none.
const engine::Json* sheet(const engine::Box& qv, const char* name) {
    if (!qv.has("scores")) return nullptr;
    const auto& scores = qv.at("scores");
    if (!scores.is_object()) return nullptr;
    auto it = scores.find(name);
    return it != scores.end() && it->is_object() ? &*it : nullptr;
}

// A slot's amount; a sheet or an amount that is missing, or not a number, counts as 0.
double amount(const engine::Json* s, const std::string& key) {
    if (!s) return 0;
    auto it = s->find(key);
    return it != s->end() && it->is_number() ? it->get<double>() : 0;
}

std::string text(const engine::Json* s, const std::string& key, const std::string& fallback) {
    if (!s) return fallback;
    auto it = s->find(key);
    return it != s->end() && it->is_string() ? it->get<std::string>() : fallback;
}

std::string amountText(double v) {
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    return engine::Json(v).dump();
}
}  // namespace

StatsScreenOld::StatsScreenOld(App& app) : PanelScreen(app, {kStatsScreen}) {}

void StatsScreenOld::startScreen() {
    if (!group) return;
    group->isVisible = false;  // animIn shows it
    auto bg = engine::newImage(group.get(), "images/qv/pkstats/stats-bg.png", 512, 384, 1024, 768);
    bg->name = "oldStatsBackground";
    auto bar = engine::newImage(group.get(), "images/qv/pkstats/score-bg.png", 180, 390, 780, 67);
    bar->anchorX = 0;
    bar->name = "oldScoreBar";
    auto panel = engine::newRect(group.get(), 180, 435, 780, 67, engine::Color::rgb(231, 231, 189), 15);
    panel->anchorX = panel->anchorY = 0;
    panel->name = "oldScorePanel";
    setUpScores();
    showScores();
    group->y = app_.screen.dH;
}

void StatsScreenOld::setUpScores() {
    const auto& qv = *app_.qvSettings;
    const engine::Json* live = sheet(qv, "liveScores");
    const engine::Json* recorded = sheet(qv, "recordedScores");
    // A sheet the score sheet has not set up yet shows slot 1 by its own name and 0s.
    const auto& slot1 = Scores::slots()[0];
    entries_.clear();
    for (int i = 0; i < kEntries; ++i) {
        ScoreEntry e;
        e.scoreName = text(live, Scores::key(1, "Name"), slot1.name);
        e.scoreType = text(live, Scores::key(1, "Type"), "binary");
        e.scoreCategory = "math";
        e.scoreSubCategory = "numberRecognition";
        e.scoreAmountTotal = amount(live, Scores::key(1, "AmountTotal")) + amount(recorded, Scores::key(1, "AmountTotal"));
        e.scoreAmountCorrect =
            amount(live, Scores::key(1, "AmountCorrect")) + amount(recorded, Scores::key(1, "AmountCorrect"));
        entries_.push_back(std::move(e));
    }
}

void StatsScreenOld::showScores() {
    if (!group || entries_.empty()) return;
    const ScoreEntry& e = entries_.front();
    const engine::Color black{0, 0, 0, 1};
    auto left = [&](const std::string& s, double x, const std::string& name) {
        auto t = engine::newText(group.get(), s, kFont, 24, x, 220, black);
        t->anchorX = 0;
        t->align = engine::Text::Align::Left;
        t->name = name;
        return t;
    };
    left(e.scoreName, 60, "oldScoreName")->wrapWidth = 200;
    left("Total: " + amountText(e.scoreAmountTotal), 400, "oldScoreTotal");
    left("Correct: " + amountText(e.scoreAmountCorrect), 500, "oldScoreCorrect");
}

}  // namespace QV::Classes::Screens
