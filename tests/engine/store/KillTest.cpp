// A writer of answers and play time, the real results store and play-time tracker in a
// process of their own, killed outright at random moments again and again: the file stays
// whole, no count ever goes back, the booked play time stays within a minute of the time
// played, and every box still parses.
#include "Classes/Utils/SecondsTracker.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Progress {
    int64_t answers = 0;  // answers the store has taken, each written before it is told
    int64_t played = 0;   // seconds of the session so far
};

struct Totals {
    int64_t answers = 0, seconds = 0;
};

Totals readTotals(const fs::path& db, std::string* integrity) {
    Totals t;
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return t;
    auto one = [&](const char* sql) -> std::string {
        sqlite3_stmt* st = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW &&
            sqlite3_column_text(st, 0))
            out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        return out;
    };
    *integrity = one("PRAGMA integrity_check");
    t.answers = std::stoll("0" + one("SELECT COALESCE(SUM(scoreCorrect + scoreWrong), 0) FROM results"));
    t.seconds = std::stoll("0" + one("SELECT COALESCE(SUM(seconds), 0) FROM seconds"));
    sqlite3_close(h);
    return t;
}

// The writer: answers one question every few seconds of play, and says so after each.
[[noreturn]] void writer(const fs::path& root, std::time_t epoch, int fd, uint32_t seed) {
    HeadlessApp h({.documentsDir = root, .seed = seed, .epoch = epoch});
    const int64_t opened = h.app().secondsTracker()->TT()["openTime"];
    static const char* kCodes[][2] = {{"QVG3-A01-Multiply", "Mutliplication"}, {"QVG3-A07-Spelling", "Spelling"},
                                      {"QVG3-A02-Divide", "Division"}};
    Progress p;
    for (int i = 0;; ++i) {
        auto& code = kCodes[i % 3];
        h.app().app.dispatch("onQVState", i % 4 ? "onCorrectAnswer" : "onWrongAnswer",
                             {{"exerciseId", code[0]}, {"exerciseGroup", code[1]}, {"exerciseGrade", "3"}});
        ++p.answers;
        h.advance(3000);
        p.played = h.engine().clock().epochSeconds() - opened;
        if (write(fd, &p, sizeof p) != sizeof p) _exit(2);
    }
}

}  // namespace

TEST(StoreKill, KilledWritersLeaveAWholeFileAndLoseAtMostAMinuteOfPlay) {
    TempDir root;
    const fs::path docs = root / "documents";
    std::mt19937 rng(20261231);
    std::uniform_int_distribution<int> killAfterMs(40, 400);
    Totals before;
    int64_t written = 0, played = 0, maxGap = 0;
    const int kRuns = 50;
    for (int run = 0; run < kRuns; ++run) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        // Each launch a little later than the last, past the virtual time of the one before.
        const std::time_t epoch = 1767261600 + run * 3 * 3600;
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            writer(root.path(), epoch, fds[1], 1000 + run);
        }
        close(fds[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run << " ended by itself";
        Progress last, p;
        while (read(fds[0], &p, sizeof p) == sizeof p) last = p;
        close(fds[0]);

        std::string integrity;
        Totals now = readTotals(docs / "data.db", &integrity);
        ASSERT_EQ(integrity, "ok") << "run " << run;
        // Every answer told was written; at most the one under way when the kill came is more.
        EXPECT_GE(now.answers - before.answers, last.answers) << "run " << run;
        EXPECT_LE(now.answers - before.answers, last.answers + 1) << "run " << run;
        EXPECT_GE(now.seconds, before.seconds) << "run " << run;
        // The session ran at least `last.played` seconds and at most one more step.
        const int64_t booked = now.seconds - before.seconds;
        EXPECT_LE(booked, last.played + 3) << "run " << run;
        EXPECT_LT(last.played - booked, 60) << "run " << run;
        maxGap = std::max(maxGap, last.played - booked);
        // A save cut short leaves its temporary file beside the box; the next save replaces it.
        int boxes = 0;
        for (auto& e : fs::directory_iterator(docs / "boxes")) {
            if (e.path().extension() != ".box") continue;
            ++boxes;
            std::ifstream in(e.path());
            std::stringstream ss;
            ss << in.rdbuf();
            auto box = nlohmann::json::parse(ss.str(), nullptr, false);
            EXPECT_TRUE(box.is_object()) << e.path() << " after run " << run << ": " << ss.str();
        }
        EXPECT_GE(boxes, 2) << "the settings and the play-time box";
        written += now.answers - before.answers;
        played += last.played;
        before = now;
    }
    std::cout << "[ figure ] " << kRuns << " writers killed; " << written << " answers written, " << played
              << " s played, " << before.seconds << " s booked, largest gap " << maxGap << " s\n";
}
