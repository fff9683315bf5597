// A full disk, at start or during play, loses nothing: answers and play time wait in memory,
// in order, and reach "data.db" once space returns; box saves that failed are saved again.
// Writes fail on demand through an SQLite VFS and a file-size cap, and, where the tests run
// as root, on a real small tmpfs filled to its last byte.
#include "Classes/Utils/Database.h"
#include "Classes/Utils/SecondsTracker.h"
#include "engine/store/Sqlite.h"
#include "support/FullDisk.h"
#include "support/ReadFile.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Stored {
    int64_t answers = 0, right = 0, seconds = 0;
};

// What "data.db" holds, read by a connection of its own.
Stored stored(const fs::path& docs) {
    auto opened = engine::SqliteDb::open(docs / "data.db", 2000, engine::SqliteDb::Mode::ReadOnly);
    if (!std::holds_alternative<engine::SqliteDb>(opened)) return {};
    auto& db = std::get<engine::SqliteDb>(opened);
    Stored s;
    auto r = db.query("SELECT COALESCE(SUM(scoreCorrect + scoreWrong), 0), COALESCE(SUM(scoreCorrect), 0) FROM results");
    if (auto* rows = std::get_if<0>(&r)) {
        s.answers = std::get<int64_t>((*rows)[0][0]);
        s.right = std::get<int64_t>((*rows)[0][1]);
    }
    auto t = db.query("SELECT COALESCE(SUM(seconds), 0) FROM seconds");
    if (auto* rows = std::get_if<0>(&t)) s.seconds = std::get<int64_t>((*rows)[0][0]);
    return s;
}

// One answer every three seconds of play; every fourth is wrong.
void play(HeadlessApp& h, int answers, int& given) {
    static const char* kCodes[][2] = {{"QVG3-A01-Multiply", "Mutliplication"},
                                      {"QVG3-A07-Spelling", "Spelling"},
                                      {"QVG3-A02-Divide", "Division"}};
    for (int i = 0; i < answers; ++i, ++given) {
        auto& c = kCodes[given % 3];
        h.app().app.dispatch("onQVState", given % 4 == 3 ? "onWrongAnswer" : "onCorrectAnswer",
                             {{"exerciseId", c[0]}, {"exerciseGroup", c[1]}, {"exerciseGrade", "3"}});
        h.advance(3000);
    }
}

}  // namespace

TEST(StoreFullDisk, AnswersAndPlayTimeGivenWhileTheDiskIsFullReachTheFileOnceSpaceReturns) {
    struct Case {
        const char* name;
        bool fullAtStart;
    };
    for (const auto& c : std::vector<Case>{{"full at start", true}, {"fills during play", false}}) {
        SCOPED_TRACE(c.name);
        FullDiskVfs disk;
        TempDir root;
        disk.setFull(c.fullAtStart);
        HeadlessApp h({.documentsDir = root.path()});
        int given = 0;
        play(h, 5, given);  // 15 s
        disk.setFull(true);
        play(h, 29, given);  // 87 s on a full disk
        EXPECT_GT(disk.refusedWrites(), 0);
        EXPECT_GE(h.app().database()->waitingAnswers(), 29u);
        EXPECT_GT(h.app().secondsTracker()->unbookedSeconds(), 0);
        EXPECT_EQ(h.engine().log().count("moved to data.db.bad-"), 0u) << "a full disk is no damaged file";
        disk.setFull(false);
        play(h, 6, given);  // space is back
        EXPECT_EQ(h.app().database()->waitingAnswers(), 0u);
        h.engine().sendSystemEvent("applicationExit");
        const Stored s = stored(h.documents());
        EXPECT_EQ(s.answers, 40) << "every answer of the run";
        EXPECT_EQ(s.right, 30);
        // Every second of play: 40 answers three seconds apart, and the first frame.
        EXPECT_EQ(s.seconds, 120);
        EXPECT_EQ(h.app().secondsTracker()->TT()["overallTimePlayed"], 120);
        EXPECT_EQ(h.engine().log().count("this run's answers cannot be kept"), 0u)
            << "the folder can be written: nothing to mend by hand";
    }
}

TEST(StoreFullDisk, ABoxWhoseSaveFailedIsSavedAgainAtTheNextChanceAndAtExit) {
    struct Case {
        const char* name;
        bool spaceBackBeforeExit;  // else the exit itself is the next chance
    };
    for (const auto& c : std::vector<Case>{{"space back during play", true}, {"space back at exit", false}}) {
        SCOPED_TRACE(c.name);
        TempDir root;
        HeadlessApp h({.documentsDir = root.path()});
        const fs::path file = h.documents() / "boxes" / "settings.box";
        const std::string before = readFile(file);
        ASSERT_NE(before.find("\"gameplays\":"), std::string::npos) << before;
        auto& zt = *h.app().ztSettings;
        {
            FileSizeCap full(8);
            zt["gameplays"] = 7;
            EXPECT_FALSE(zt.save());
            EXPECT_NE(zt.lastError().find("settings.box.tmp"), std::string::npos) << zt.lastError();
            h.advance(12 * 1000);  // tries again meanwhile, and still fails
            EXPECT_TRUE(zt.unsaved());
            EXPECT_EQ(readFile(file), before) << "the old file stays whole";
            if (!c.spaceBackBeforeExit) {
                // The exit's own try fails as well; the one after the listeners succeeds.
                zt["gameplays"] = 8;
            }
        }
        if (c.spaceBackBeforeExit) {
            h.advance(6 * 1000);
            EXPECT_FALSE(zt.unsaved());
            EXPECT_NE(readFile(file).find("\"gameplays\":7"), std::string::npos) << readFile(file);
        } else {
            h.engine().sendSystemEvent("applicationExit");
            EXPECT_FALSE(zt.unsaved());
            EXPECT_NE(readFile(file).find("\"gameplays\":8"), std::string::npos) << readFile(file);
        }
        EXPECT_FALSE(fs::exists(fs::path(file).concat(".tmp")));
    }
}

// A real disk of 320 KB, filled to its last byte during a run and emptied again.
TEST(StoreFullDisk, ARealSmallDiskFilledDuringARunLosesNoAnswer) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a tmpfs needs root";
    TempDir root;
    SmallTmpfs disk(root / "disk", 320 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << disk.why();
    struct Case {
        const char* name;
        bool fullAtStart;
    };
    for (const auto& c : std::vector<Case>{{"full at start", true}, {"fills during play", false}}) {
        SCOPED_TRACE(c.name);
        const fs::path run = disk.path() / (c.fullAtStart ? "start" : "play");
        fs::create_directories(run);
        if (c.fullAtStart) disk.fill();
        int given = 0;
        {
            HeadlessApp h({.documentsDir = run});
            play(h, 5, given);
            if (!c.fullAtStart) disk.fill();
            ASSERT_LT(disk.freeBytes(), 4096u);
            (*h.app().ztSettings)["gameplays"] = 3;
            h.app().ztSettings->save();
            play(h, 29, given);
            disk.drain();
            play(h, 6, given);
            h.engine().sendSystemEvent("applicationExit");
            EXPECT_EQ(h.app().database()->waitingAnswers(), 0u);
            const Stored s = stored(h.documents());
            std::cout << "[ figure ] " << c.name << ": " << given << " answers given, " << s.answers
                      << " in data.db; " << s.seconds << " s of play booked\n";
            EXPECT_EQ(s.answers, given);
            EXPECT_EQ(s.seconds, 120);
        }
        EXPECT_NE(readFile(run / "documents" / "boxes" / "settings.box").find("\"gameplays\":3"), std::string::npos)
            << "the settings change of the run";
    }
}
