// The real program refuses to start, with one clear line and a non-zero status, where it
// could not run as the user expects: no display to show its window on, or data folders that
// others could read, replace or delete. Refusing, it makes and writes no file.
#include "support/TempDir.h"
#include "support/ReadFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Ended {
    bool ended = false;
    int status = 0;
    std::string err;
};

// Runs the program with the environment of the tests, less any display, plus `extra`.
Ended runProgram(const TempDir& tmp, const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        bool dropped = false;
        for (const char* name : {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "XDG_DATA_HOME=",
                                 "XDG_CACHE_HOME=", "ASAN_OPTIONS=", "PEMDOR_QUIT_AFTER_MS="})
            dropped = dropped || v.rfind(name, 0) == 0;
        if (!dropped) env.push_back(v);
    }
    env.push_back("ASAN_OPTIONS=detect_leaks=0");
    env.push_back("SDL_AUDIODRIVER=dummy");
    for (auto& e : extra) env.push_back(e);
    std::vector<char*> envp;
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    const std::string errFile = (tmp / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string prog = PEMDOR_APP_BINARY;
    char* argv[] = {prog.data(), nullptr};
    pid_t pid = -1;
    Ended out;
    if (posix_spawn(&pid, prog.c_str(), &actions, nullptr, argv, envp.data()) != 0) return out;
    posix_spawn_file_actions_destroy(&actions);
    const auto from = std::chrono::steady_clock::now();
    pid_t done = 0;
    while ((done = waitpid(pid, &out.status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() - from < std::chrono::seconds(30))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (done == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &out.status, 0);
    }
    out.ended = done != 0;
    out.err = readFile(errFile);
    return out;
}

}  // namespace

TEST(ProgramStart, WithoutADisplayItSaysSoAndWritesNoFile) {
    struct Case {
        const char* name;
        std::vector<std::string> env;
        const char* said;
        bool foldersMade;  // a display is named, so the program gets as far as asking SDL for it
    };
    for (const auto& c : std::vector<Case>{
             {"none named", {}, "no display found: set DISPLAY (X11) or WAYLAND_DISPLAY", false},
             // SDL falls back on its offscreen driver when the named display does not answer.
             {"one that does not answer", {"DISPLAY=:999"}, "no display found (only SDL's offscreen driver", true}}) {
        SCOPED_TRACE(c.name);
        TempDir tmp;
        const fs::path data = tmp / "data";
        auto env = c.env;
        env.push_back("XDG_DATA_HOME=" + data.string());
        env.push_back("XDG_CACHE_HOME=" + (tmp / "cache").string());
        Ended run = runProgram(tmp, env);
        ASSERT_TRUE(run.ended) << "still running 30 s later\n" << run.err;
        ASSERT_TRUE(WIFEXITED(run.status));
        EXPECT_EQ(WEXITSTATUS(run.status), 1);
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("SDL_VIDEODRIVER"), std::string::npos) << run.err;
        EXPECT_EQ(fs::exists(data), c.foldersMade);
        EXPECT_FALSE(fs::exists(data / "pemdor-grade3" / "boxes")) << "no box written";
        EXPECT_FALSE(fs::exists(data / "pemdor-grade3" / "data.db")) << "no data.db made";
        if (!c.foldersMade) {
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << "one line\n" << run.err;
            EXPECT_FALSE(fs::exists(tmp / "cache")) << "nothing made";
        }
    }
}

TEST(ProgramStart, AnOffscreenDriverChosenByTheUserRuns) {
    TempDir tmp;
    Ended run = runProgram(tmp, {"SDL_VIDEODRIVER=offscreen", "PEMDOR_QUIT_AFTER_MS=1500",
                                 "XDG_DATA_HOME=" + (tmp / "data").string(), "XDG_CACHE_HOME=" + (tmp / "cache").string()});
    ASSERT_TRUE(run.ended) << run.err;
    ASSERT_TRUE(WIFEXITED(run.status)) << run.err;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.err;
    EXPECT_TRUE(fs::exists(tmp / "data" / "pemdor-grade3" / "boxes" / "TT.box")) << run.err;
}

TEST(ProgramStart, DataFoldersThatOthersCouldChangeAreRefused) {
    struct Case {
        const char* name;
        fs::perms mode;
        bool otherOwner;  // the folder is chowned to user nobody
        const char* said;
    };
    const bool root = geteuid() == 0;
    for (const auto& c : std::vector<Case>{
             {"writable by everyone", fs::perms::all, false, "other users may write in the folder"},
             {"of another user", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_all,
              true, "belongs to another user"}}) {
        SCOPED_TRACE(c.name);
        if (c.otherOwner && !root) continue;  // only root can give a folder away
        TempDir tmp;
        const fs::path folder = tmp / "data" / "pemdor-grade3";
        fs::create_directories(folder);
        fs::permissions(folder, c.mode);
        if (c.otherOwner) {
            ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
        }
        Ended run = runProgram(tmp, {"SDL_VIDEODRIVER=offscreen", "PEMDOR_QUIT_AFTER_MS=1500",
                                     "XDG_DATA_HOME=" + (tmp / "data").string(),
                                     "XDG_CACHE_HOME=" + (tmp / "cache").string()});
        ASSERT_TRUE(run.ended) << run.err;
        ASSERT_TRUE(WIFEXITED(run.status)) << run.err;
        EXPECT_NE(WEXITSTATUS(run.status), 0) << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_TRUE(fs::is_empty(folder)) << "nothing written into it";
    }
}

// Without HOME the account's home comes from the password database, never the shared
// temporary folder, and a TMPDIR that names no folder is no reason to stop. Run as the user
// nobody, whose home "/nonexistent" does not exist: the program cannot make its folders
// there, but starts.
TEST(ProgramStart, WithoutHomeTheAccountsHomeIsUsed) {
    if (geteuid() != 0) GTEST_SKIP() << "running as user nobody needs root";
    TempDir tmp;
    fs::permissions(tmp.path(), fs::perms::all);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        if (v.rfind("HOME=", 0) != 0 && v.rfind("XDG_", 0) != 0 && v.rfind("TMPDIR=", 0) != 0 &&
            v.rfind("DISPLAY=", 0) != 0 && v.rfind("ASAN_OPTIONS=", 0) != 0)
            env.push_back(v);
    }
    env.push_back("TMPDIR=/nonexistent-tmp");
    env.push_back("SDL_VIDEODRIVER=offscreen");
    env.push_back("PEMDOR_QUIT_AFTER_MS=1500");
    env.push_back("ASAN_OPTIONS=detect_leaks=0");
    int err[2];
    ASSERT_EQ(pipe(err), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(err[1], 2);
        close(err[0]);
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(99);
        std::vector<char*> envp;
        for (auto& s : env) envp.push_back(s.data());
        envp.push_back(nullptr);
        std::string prog = PEMDOR_APP_BINARY;
        char* argv[] = {prog.data(), nullptr};
        execve(prog.c_str(), argv, envp.data());
        _exit(98);
    }
    close(err[1]);
    std::string said;
    char buf[4096];
    for (ssize_t n; (n = read(err[0], buf, sizeof buf)) > 0;) said.append(buf, static_cast<size_t>(n));
    close(err[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << said;
    EXPECT_EQ(WEXITSTATUS(status), 0) << said;
    EXPECT_NE(said.find("/nonexistent/.local/share/pemdor-grade3"), std::string::npos) << said;
    EXPECT_EQ(said.find("/tmp"), std::string::npos) << said;
}
