// Starts the real program on an X server of its own, ends that server under it, or signals
// the program to stop, and checks that the program ends by itself, soon, through its own exit:
// the play time of the session is booked and its box written.
#include "support/TempDir.h"
#include "support/ReadFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
    return false;
}

// An X server on a display it picks itself; it tells the number once it accepts clients.
class OwnXServer {
public:
    OwnXServer() {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args{"Xvfb", "-displayfd", fd, "-screen", "0", "1024x768x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        std::string number;
        char c;
        while (pid_ > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~OwnXServer() {
        signal(SIGKILL);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    const std::string& display() const { return display_; }
    void signal(int sig) {
        if (pid_ > 0) kill(pid_, sig);
    }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// The real program on the X server, its log in logFile, its files under tmp.
pid_t startApp(const OwnXServer& x, const TempDir& tmp, const std::string& logFile) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        // The renderer is the program's own choice, as on a user's machine: its frames go
        // to the server through memory they share, which is what meets the server's end.
        if (v.rfind("ASAN_OPTIONS=", 0) != 0 && v.rfind("XDG_", 0) != 0 && v.rfind("DISPLAY=", 0) != 0 &&
            v.rfind("PEMDOR_QUIT_AFTER_MS=", 0) != 0 && v.rfind("SDL_RENDER_DRIVER=", 0) != 0 &&
            v.rfind("SDL_FRAMEBUFFER_ACCELERATION=", 0) != 0)
            env.push_back(v);
    }
    env.push_back("DISPLAY=" + x.display());
    // The process ends without tearing down the window's libraries, which is what a leak
    // check at exit would report.
    env.push_back("ASAN_OPTIONS=detect_leaks=0");
    env.push_back("SDL_AUDIODRIVER=dummy");
    env.push_back("XDG_DATA_HOME=" + (tmp / "data").string());
    env.push_back("XDG_CACHE_HOME=" + (tmp / "cache").string());
    std::vector<char*> envp;
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string prog = PEMDOR_APP_BINARY;
    char* argv[] = {prog.data(), nullptr};
    pid_t app = -1;
    if (posix_spawn(&app, prog.c_str(), &actions, nullptr, argv, envp.data()) != 0) app = -1;
    posix_spawn_file_actions_destroy(&actions);
    return app;
}

// Waits for the session to open (the play-time box gets its open time).
bool sessionOpened(const fs::path& tt) {
    const auto started = Clock::now();
    while (readFile(tt).find("openTime") == std::string::npos && Clock::now() - started < std::chrono::seconds(90))
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return readFile(tt).find("openTime") != std::string::npos;
}

// Waits up to 10 s for the program to end; false (and killed) when it does not.
bool endsSoon(pid_t app, int& status) {
    const auto from = Clock::now();
    pid_t done = 0;
    while ((done = waitpid(app, &status, WNOHANG)) == 0 && Clock::now() - from < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done != 0) return true;
    kill(app, SIGKILL);
    waitpid(app, &status, 0);
    return false;
}

// The session was closed and booked: the box holds its end and the total, and the day's
// row of play time holds the same seconds.
void expectSessionBooked(const fs::path& data) {
    const fs::path tt = data / "boxes" / "TT.box";
    auto box = nlohmann::json::parse(readFile(tt), nullptr, false);
    ASSERT_TRUE(box.is_object()) << readFile(tt);
    ASSERT_TRUE(box["closingTime"].is_number_integer() && box["overallTimePlayed"].is_number_integer()) << box.dump();
    // Booked up to the session's end: nothing of it is left open.
    EXPECT_EQ(box["openTime"], box["closingTime"]);
    const int64_t played = box["overallTimePlayed"].get<int64_t>();
    EXPECT_GE(played, 2);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((data / "data.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT COALESCE(SUM(seconds), 0) FROM seconds", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int64(st, 0), played);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

struct EndCase {
    const char* name;
    bool displayLost;  // the X server ends under the program, else the program is signalled
    int signal;        // the X server's: asked to stop or killed outright; the program's: stop signals
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class WindowRunEnd : public ::testing::TestWithParam<EndCase> {};

// Its display gone, or asked to stop (a kill, Ctrl-C, the terminal it was started from
// closing), the program ends soon through its own exit, with status 0, and books its play time.
TEST_P(WindowRunEnd, TheProgramEndsThroughItsExitAndBooksItsPlayTime) {
    if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    const EndCase& c = GetParam();
    OwnXServer x;
    ASSERT_FALSE(x.display().empty()) << "the X server did not start";
    TempDir tmp;
    const fs::path data = tmp / "data" / "pemdor-grade3";
    const std::string logFile = (tmp / "app.log").string();
    pid_t app = startApp(x, tmp, logFile);
    ASSERT_GT(app, 0);
    ASSERT_TRUE(sessionOpened(data / "boxes" / "TT.box")) << readFile(logFile);
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));

    const auto endedFrom = Clock::now();
    if (c.displayLost) x.signal(c.signal);
    else kill(app, c.signal);
    int status = 0;
    // A program that goes on without its display never ends; give a slow machine ample time.
    ASSERT_TRUE(endsSoon(app, status)) << "still running 10 s later\n" << readFile(logFile);
    const double endedMs = std::chrono::duration<double, std::milli>(Clock::now() - endedFrom).count();
    std::cout << "[ figure ] ended " << endedMs << " ms after " << c.name << "\n";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal: " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << "\n"
                                   << readFile(logFile);
    EXPECT_EQ(WEXITSTATUS(status), 0) << readFile(logFile);

    const std::string log = readFile(logFile);
    EXPECT_NE(log.find("drawn into a frame shared with the X server"), std::string::npos) << log;
    if (c.displayLost) {
        EXPECT_NE(log.find("the display went away"), std::string::npos) << log;
    }
    EXPECT_NE(log.find("applicationExit"), std::string::npos) << log;
    expectSessionBooked(data);
}

INSTANTIATE_TEST_SUITE_P(XServerAndSignals, WindowRunEnd,
                         ::testing::Values(EndCase{"display_stopped", true, SIGTERM},
                                           EndCase{"display_killed", true, SIGKILL},
                                           EndCase{"SIGTERM", false, SIGTERM}, EndCase{"SIGINT", false, SIGINT},
                                           EndCase{"SIGHUP", false, SIGHUP}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
