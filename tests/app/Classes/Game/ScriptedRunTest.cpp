// A fixed run through every subject on the virtual clock: the files it leaves behind and the
// frames it shows depend on nothing but the seed. With PEMDOR_SCRIPTED_RUN_DIR set, the run's
// files and frames are also copied there, so that two builds can be compared with cmp.
#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

namespace {

namespace fs = std::filesystem;

const char* const kSubjects[] = {"multiply",    "spelling",        "geometry",       "decimalsFractions",
                                 "measurement", "grammarAndTense", "sentenceJumble", "partsOfSpeech",
                                 "syllables",   "divide",          "playAll"};

// After a subject the home button leads back to the subject menu.
// Taps spread over the play area: they hit answers, pieces and empty ground alike.
const std::pair<double, double> kTaps[] = {{260, 330}, {512, 420}, {770, 520}, {380, 610},
                                           {640, 250}, {150, 480}, {880, 300}, {512, 650}};

std::map<std::string, std::string> filesBelow(const fs::path& dir) {
    std::map<std::string, std::string> out;
    if (!fs::exists(dir)) return out;
    for (auto& f : fs::recursive_directory_iterator(dir)) {
        if (!f.is_regular_file()) continue;
        std::ifstream in(f.path(), std::ios::binary);
        out[fs::relative(f.path(), dir).string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return out;
}

// Plays the script; frames go to "shots" beside the documents (main menu, subject menu, first
// question of each subject). The files are read once the app has closed, so the database
// stands whole in "data.db".
std::map<std::string, std::string> playScript() {
    TempDir root;
    const fs::path shots = root / "shots";
    fs::create_directories(shots);
    {
        GameRun run(HeadlessOptions{.documentsDir = root.path(), .seed = 7});
        auto& h = run.h;
        h.advance(1200);
        h.engine().renderToPNG(shots / "mainmenu.png");
        int n = 0;
        for (const char* subject : kSubjects) {
            if (n == 0) {
                EXPECT_TRUE(h.tapNamed("playBtn"));
                h.advance(700);
                h.engine().renderToPNG(shots / "subjectmenu.png");
            }
            EXPECT_TRUE(h.tapNamed(subject)) << subject;
            h.advance(1800);
            h.engine().renderToPNG(shots / (std::to_string(n) + "-" + subject + ".png"));
            for (int q = 0; q < 5; ++q) {
                if (run.balloons()) {
                    run.tapBalloon(q % 2 == 0);
                } else {
                    const auto [x, y] = kTaps[(n + q) % std::size(kTaps)];
                    h.tap(x, y);
                }
                h.advance(2600);
            }
            EXPECT_TRUE(h.tapNamed("homeBtn")) << subject;
            h.advance(1500);
            ++n;
        }
        EXPECT_TRUE(h.tapNamed("homeBtn"));  // the subject menu's: back to the main menu
        h.advance(1500);
        h.engine().renderToPNG(shots / "mainmenu-again.png");
        h.app().app.dispatch("applicationSuspend", "");
        h.advance(500);
    }
    return filesBelow(root.path());
}

TEST(ScriptedRun, TheSameScriptLeavesTheSameFilesAndFrames) {
    auto first = playScript();
    auto second = playScript();
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first.count("documents/data.db"));
    ASSERT_EQ(first.size(), second.size());
    for (auto& [name, bytes] : first) {
        ASSERT_TRUE(second.count(name)) << name;
        EXPECT_TRUE(second[name] == bytes) << name << " differs between two runs of the same script";
    }
    if (const char* out = std::getenv("PEMDOR_SCRIPTED_RUN_DIR")) {
        for (auto& [name, bytes] : first) {
            fs::path target = fs::path(out) / name;
            fs::create_directories(target.parent_path());
            std::ofstream(target, std::ios::binary) << bytes;
        }
    }
}

}  // namespace
