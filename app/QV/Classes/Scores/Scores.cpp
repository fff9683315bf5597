/*
 * Keeps two sheets of per-skill amounts, "liveScores" and "recordedScores", inside "scores" in the
 * family settings box, and acts on score phases. init fills in the sheets and remembers the
 * recorded amounts in baseline_; a later "scoresLoaded" adds the records found under
 * "temporaryScores" to that baseline. Setup therefore has to come before the first merge. Fields
 * are flat keys built by key, with slots numbered from 1.
 */
#include "QV/Classes/Scores/Scores.h"

#include "App.h"
#include "engine/base/JsonRead.h"

#include <cmath>

namespace QV::Classes::Scores {

const std::array<ScoreSlot, Scores::kSlots>& Scores::slots() {
    // Position decides the slot number: "Number Sequences" at index 3 is stored under the "score4"
    // keys. Reordering would attach amounts already stored to another skill, because setup
    // rewrites only the labels.
    static const std::array<ScoreSlot, kSlots> table = {{
        {"Number Recognition", "math", "numberRecognition"},
        {"Number Comparison", "math", "numberComparission"},
        {"Sets Comparison", "math", "setsComparision"},
        {"Number Sequences", "math", "numberSequences"},
        {"Basic Pattern Detection", "math", "basicPatternDetection"},
        {"First Letter Spelling", "english", "firstLetters"},
        {"Spelling Words", "english", "spellingWords"},
        {"Matching Shapes with words", "english", "writtenShapesRecognition"},
        {"Matching Numbers with words", "math", "writtenNumbersRecognition"},
        {"Matching objects with words", "english", "writtenObjectRecognition"},
        {"Matching Colors with words", "colors", "writtenColorsRecognition"},
        {"Pattern Detecion", "patterns", "basicPatternDetection"},
    }};
    return table;
}

std::string Scores::key(int slot, const std::string& field) { return "score" + std::to_string(slot) + field; }

namespace {

namespace jr = engine::jsonread;

// Returns a reference into the box, so callers write straight into the settings. A missing or
// non-object "scores" or sheet is first replaced by an empty object, which drops whatever other
// value stood there.
engine::Json& sheet(engine::Box& qv, const char* name) {
    auto& scores = qv["scores"];
    if (!scores.is_object()) scores = engine::Json::object();
    auto& s = scores[name];
    if (!s.is_object()) s = engine::Json::object();
    return s;
}

double amount(const engine::Json& record, const std::string& k) { return jr::numOr(record, k, 0.0); }

// Whole amounts print without a fraction.
std::string amountText(double v) {
    // The checks come before the cast because converting NaN, infinity or a value beyond long long
    // is undefined. 12.0 prints as "12", while 2.5 goes to the JSON writer and stays "2.5".
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    return engine::Json(v).dump();
}

}  // namespace

void Scores::init(const ::Classes::Params& p) {
    ::Classes::Params own = p;
    own.scene = &app_.app;
    Component::init(own);
    group->isVisible = false;
    setupScores();
}

void Scores::onGameState(const engine::Event& e) {
    if (e.phase == "convertScores") convertScores();
    else if (e.phase == "submitScores" || e.phase == "uploadLiveScores") submitScores();
    else if (e.phase == "scoresLoaded") processDownloads();
}

// Labels are rewritten at every call, but a numeric amount already stored is kept; only a missing
// or non-numeric one becomes 0. Calling this again after a merge would take the merged amounts as
// the baseline, and the next merge would add the same downloads a second time.
void Scores::setupScores() {
    auto& qv = *app_.qvSettings;
    for (const char* name : {"liveScores", "recordedScores"}) {
        auto& s = sheet(qv, name);
        for (int n = 1; n <= kSlots; ++n) {
            const auto& slot = slots()[n - 1];
            s[key(n, "Name")] = slot.name;
            s[key(n, "Type")] = "binary";
            s[key(n, "Category")] = slot.category;
            s[key(n, "SubCategory")] = slot.subCategory;
            for (const char* f : {"AmountTotal", "AmountCorrect"})
                if (!s.contains(key(n, f)) || !s[key(n, f)].is_number()) s[key(n, f)] = 0;
        }
    }
    auto& recorded = sheet(qv, "recordedScores");
    baseline_ = engine::Json::object();
    for (int n = 1; n <= kSlots; ++n)
        for (const char* f : {"AmountTotal", "AmountCorrect"}) baseline_[key(n, f)] = recorded[key(n, f)];
}

void Scores::submitScores() {
    app_.log("submitScores fired in Scores");
    engine::Json body = {{"appName", "Dunfirra Kindergarten2"}, {"timeplayed", 5500}};
    for (int n = 1; n <= 10; ++n) {
        body[key(n, "Name")] = n == 2 ? "Bubble biggest smallest" : "Bubble Numbers";
        body[key(n, "Type")] = "binary";
        body[key(n, "Category")] = "math";
        body[key(n, "SubCategory")] = "numberSelection";
        body[key(n, "AmountTotal")] = 10 * n;
        body[key(n, "AmountCorrect")] = 7;
    }
    body["score3Array"] = engine::Json::array({engine::Json::array({"testing", "array"}), engine::Json::array({"testing", 4, 6})});
    app_.app.dispatch("onParseState", "submitScores", body);
}

void Scores::processDownloads() {
    group->isVisible = true;
    auto& qv = *app_.qvSettings;
    const engine::Json downloads = qv.has("temporaryScores") && qv["temporaryScores"].is_array() ? qv["temporaryScores"] : engine::Json::array();
    app_.log("the number of temporaryScores is " + std::to_string(downloads.size()));

    auto& recorded = sheet(qv, "recordedScores");
    // With a baseline of 10 and downloads of 5 and 3 the amount ends at 18; when the same list
    // arrives again it first drops back to 10 and ends at 18 once more.
    for (auto& [k, v] : baseline_.items()) recorded[k] = v;
    for (const auto& record : downloads) {
        if (!record.is_object()) continue;
        for (int n = 1; n <= kSlots; ++n) {
            // Texts only: a name or category of another type counts as absent.
            if (auto name = jr::str(record, key(n, "Name"))) recorded[key(n, "Name")] = *name;
            else recorded.erase(key(n, "Name"));
            // The slot's name has already been updated or erased by now; a slot that is not
            // "binary" leaves the other labels alone and adds no amounts.
            if (jr::strOr(record, key(n, "Type")) != "binary") continue;
            recorded[key(n, "Type")] = "binary";
            for (const char* f : {"Category", "SubCategory"}) {
                if (auto text = jr::str(record, key(n, f))) recorded[key(n, f)] = *text;
                else recorded.erase(key(n, f));
            }
            for (const char* f : {"AmountTotal", "AmountCorrect"})
                recorded[key(n, f)] = amount(recorded, key(n, f)) + amount(record, key(n, f));
        }
    }
    for (int n = 1; n <= kSlots; ++n) {
        app_.log("score " + std::to_string(n) + " amount total = " + amountText(amount(recorded, key(n, "AmountTotal"))));
        app_.log("score " + std::to_string(n) + " amount correct = " + amountText(amount(recorded, key(n, "AmountCorrect"))));
    }
    // The percentage is rounded down: 7 right out of 9 gives 77.
    double total = amount(recorded, key(10, "AmountTotal"));
    double right = amount(recorded, key(10, "AmountCorrect"));
    // With nothing answered there is no percentage to give.
    std::string percent = total > 0 ? amountText(std::floor(100.0 * right / total)) : "0";
    app_.log("score 10 percentage correct = " + percent + "%");
}

}  // namespace QV::Classes::Scores
