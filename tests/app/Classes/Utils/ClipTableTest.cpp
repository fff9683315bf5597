/*
 * Compares the clip table with the sounds the app can request and with the files the build
 * produced. The requested set is gathered by walking the activity table and passing phases with
 * their field values to voicePrompt, then keeping the file of each step. Phases whose row has a
 * voiceRule need sample fields, which come from a map keyed by phase; a rule-built phase missing
 * from that map fails the test. The last test measures each listed file against time limits chosen
 * from its words.
 */
#include "Classes/Game/ActivityTable.h"
#include "Classes/Game/Words.h"
#include "Classes/Utils/VoicePrompts.h"
#include "engine/audio/ClipInfo.h"
#include "support/SoundFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace {

using Classes::Utils::voicePrompt;

std::set<std::string> tableFiles() {
    std::set<std::string> files;
    for (auto& [file, words] : clipTableRows()) files.insert(file);
    return files;
}

using Ask = std::function<void(engine::Json)>;

// The values the activities send with each voice phase whose clips its rule builds from them:
// every value each can send.
const std::map<std::string, std::function<void(const Ask&)>>& valuesOfRuleBuiltPhases() {
    // Callers look up a phase and compare the iterator with end() from a second call, which works
    // because each call returns this one static map.
    static const std::map<std::string, std::function<void(const Ask&)>> kValues = {
        {"onGrammar",
         [](const Ask& ask) {
             for (auto k : {"verb", "noun", "preposition", "adjective", "adverb"}) ask({{"question", k}});
         }},
        {"onTensens",
         [](const Ask& ask) {
             ask({{"type", "sentences"}});
             for (auto w : {"past", "present", "future"}) ask({{"type", "word"}, {"word", w}});
         }},
        {"onAddDecimals",
         [](const Ask& ask) {
             // b takes 1, 8, 15 and so on up to 99, which is 15 values, so the 99 values of a give
             // 1485 pairs.
             for (int a = 1; a <= 99; ++a)
                 for (int b = 1; b <= 99; b += 7) ask({{"numberOne", a / 100.0}, {"numberTwo", b / 100.0}});
         }},
        {"onVolume",
         [](const Ask& ask) {
             for (int h = 1; h <= 10; ++h) ask({{"number", h / 2.0}});
         }},
        {"onFahrenheit",
         [](const Ask& ask) {
             for (int t = -40; t <= 212; ++t)
                 for (auto u : {"celcius", "fahrenheit"}) ask({{"temp", u}, {"number", t}});
         }},
        {"onDecimaltoFraction",
         [](const Ask& ask) {
             for (int k = 1; k <= 99; ++k) {
                 char text[8];
                 // The number goes out as text with two decimals: k = 5 gives "0.05", four
                 // characters and a terminator in the eight-byte buffer.
                 std::snprintf(text, sizeof text, "0.%02d", k);
                 ask({{"number", text}});
             }
         }},
        {"onFractionToDecimal",
         [](const Ask& ask) {
             // n stays below d, which gives 1/2, then 1/3 and 2/3, up to 4/5: ten fractions.
             for (int d = 2; d <= 5; ++d)
                 for (int n = 1; n < d; ++n) ask({{"Nume", n}, {"Dome", d}});
         }},
        {"onDecimalFraction",
         [](const Ask& ask) {
             for (auto t : {"greatest", "least"}) ask({{"math", "decimalLeastGreate"}, {"type", t}});
         }},
        {"onGeometry",
         [](const Ask& ask) {
             for (auto m : {"erea", "perimeter"})
                 for (auto t : {"smallest", "greatest"}) ask({{"math", m}, {"type", t}});
             for (auto m : {"angle", "areaShape", "rectangle", "square", "parimeterShape"}) ask({{"math", m}});
         }},
        {"onBeginSpellTheWord",
         [](const Ask& ask) {
             for (auto& w : Classes::Game::Words::get().spelling) ask({{"word", w}});
         }},
    };
    return kValues;
}

// Every clip file the sound player and the prompts can ask for: the clips each activity's row
// lists, its phase's prompt over every value it sends, and the prompts of the app's own phases.
std::set<std::string> everyClipAskedFor() {
    std::set<std::string> files;
    // ASSERT_TRUE returns from this lambda alone, so a phase without a prompt is reported, p is
    // not dereferenced, and the collecting goes on.
    auto add = [&](const std::string& phase, engine::Json fields) {
        auto p = voicePrompt(engine::Event("onGameState", phase, std::move(fields)));
        ASSERT_TRUE(p) << phase;
        for (auto& s : p->steps) files.insert(s.file);
    };
    for (int n = 1; n <= 8; ++n) files.insert("media/audio/positive/positive-" + std::to_string(n) + ".mp3");
    for (int n = 1; n <= 6; ++n) files.insert("media/audio/negative/negative-" + std::to_string(n) + ".mp3");
    for (auto f : {"fx/wrong", "fx/correct", "popbutton", "funny-farm"}) files.insert(Classes::Utils::clipFile(f));
    std::set<std::string> asked;
    for (const auto& row : Classes::Game::activityTable()) {
        for (const auto& c : row.clips) files.insert(Classes::Utils::clipFile(c.clip));
        // Rows can share a voice phase. Its prompts are gathered once, while the clips of the row
        // itself are added before this check so that a repeated phase does not drop them.
        if (!asked.insert(row.voicePhase).second) continue;
        if (!row.voiceRule) {
            add(row.voicePhase, engine::Json::object());
            continue;
        }
        auto values = valuesOfRuleBuiltPhases().find(row.voicePhase);
        if (values == valuesOfRuleBuiltPhases().end()) {
            // ASSERT macros need a void function, so the failure is added this way, and continue
            // keeps the end iterator from being dereferenced.
            ADD_FAILURE() << row.voicePhase << " builds its clips from values this test does not send";
            continue;
        }
        values->second([&](engine::Json fields) { add(row.voicePhase, std::move(fields)); });
    }
    for (auto p : {"onPickAReward", "clickRight"}) add(p, engine::Json::object());
    for (char c = 'a'; c <= 'z'; ++c) add("onLetter", {{"letter", std::string(1, c)}});
    for (auto& w : Classes::Game::Words::get().spelling) add("spellingWord", {{"word", w}});
    return files;
}

TEST(ClipTable, ListsEveryClipThePlayerCanAskFor) {
    auto table = tableFiles();
    // The check runs one way: a table row that nothing asks for passes.
    for (auto& f : everyClipAskedFor()) EXPECT_TRUE(table.count(f)) << f << " is not in assets/voice/clips.tsv";
}

TEST(ClipTable, EveryClipWasMadeAndSoundsForASensibleTime) {
    auto rows = clipTableRows();
    // Without this floor an empty table would pass, as the loop would have nothing to check.
    ASSERT_GT(rows.size(), 200u);
    for (auto& [file, words] : rows) {
        auto ms = engine::soundFileDurationMs(std::filesystem::path(PEMDOR_ASSET_DIR) / file);
        ASSERT_TRUE(ms) << file << " was not made by the build";
        bool effect = words.rfind("@fx", 0) == 0, music = words.rfind("@music", 0) == 0;
        double lo = effect ? 50 : music ? 5000 : 250;
        // About a third of a second per word, with room for a slow voice.
        double words_n = 1 + std::count(words.begin(), words.end(), ' ');
        // Three words have two spaces, so words_n is 3 and the clip may last from 250 to 2900 ms.
        double hi = effect ? 2000 : music ? 60000 : 800 + 700 * words_n;
        EXPECT_GE(*ms, lo) << file;
        EXPECT_LE(*ms, hi) << file;
    }
}

}  // namespace
