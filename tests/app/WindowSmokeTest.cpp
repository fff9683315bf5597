// Starts the real program in a window on the virtual screen, lets it draw the main menu and
// checks that the frame it saved shows a picture, not a blank screen.
#include "support/TempDir.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <set>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// Runs the real program with the test's environment less its sanitizer options and data
// folders, plus the given variables; what it prints (its log among it) goes to the file out. Returns its exit
// status, or -1 when it did not end by itself.
int runProgram(const TempDir& tmp, const std::vector<std::string>& extra, const std::filesystem::path& out,
               const std::vector<std::string>& drop = {}) {
    std::vector<std::string> env;
    auto dropped = [&](const std::string& kv) {
        for (const char* prefix : {"ASAN_OPTIONS=", "XDG_"})
            if (kv.rfind(prefix, 0) == 0) return true;
        for (const std::string& name : drop)
            if (kv.rfind(name + "=", 0) == 0) return true;
        return false;
    };
    for (char** e = environ; *e; ++e)
        if (!dropped(*e)) env.emplace_back(*e);
    // The window's system libraries (loaded and unloaded by the video driver) keep a few
    // hundred bytes that cannot be attributed at exit; the headless tests check our own memory.
    env.push_back("ASAN_OPTIONS=detect_leaks=0");
    env.push_back("XDG_DATA_HOME=" + (tmp / "data").string());
    env.push_back("XDG_CACHE_HOME=" + (tmp / "cache").string());
    env.insert(env.end(), extra.begin(), extra.end());
    std::vector<char*> envp;
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::string prog = PEMDOR_APP_BINARY;
    char* argv[] = {prog.data(), nullptr};
    pid_t pid;
    const int spawned = posix_spawn(&pid, prog.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(WindowSmoke, MainMenuIsDrawnInARealWindow) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    TempDir tmp;
    auto shot = tmp / "menu.png";
    ASSERT_EQ(runProgram(tmp, {"PEMDOR_QUIT_AFTER_MS=2500", "PEMDOR_SCREENSHOT=" + shot.string()}, tmp / "out.txt"), 0);
    ASSERT_TRUE(std::filesystem::exists(shot));
    // The program ran with its own data folder and wrote its files there.
    EXPECT_TRUE(std::filesystem::exists(tmp / "data" / "pemdor-grade3" / "data.db"));
    EXPECT_TRUE(std::filesystem::exists(tmp / "data" / "pemdor-grade3" / "boxes" / "settings.box"));

    SDL_Surface* raw = IMG_Load(shot.c_str());
    ASSERT_NE(raw, nullptr);
    SDL_Surface* img = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    std::set<uint32_t> colours;
    auto* px = static_cast<uint32_t*>(img->pixels);
    for (int y = 0; y < img->h; y += 4)
        for (int x = 0; x < img->w; x += 4) colours.insert(px[y * (img->pitch / 4) + x] & 0xF0F0F0F0u);
    EXPECT_GT(colours.size(), 30u) << "the frame looks blank";
    SDL_FreeSurface(img);
}

// PEMDOR_RENDERER is one of the app's settings: the program hands it to the window, whose log
// line says what chose the renderer.
TEST(WindowSmoke, TheRendererSettingReachesTheWindow) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    TempDir tmp;
    ASSERT_EQ(runProgram(tmp, {"PEMDOR_QUIT_AFTER_MS=300", "PEMDOR_RENDERER=software"}, tmp / "out.txt",
                         {"SDL_RENDER_DRIVER", "LIBGL_ALWAYS_SOFTWARE"}),
              0);
    const std::string out = fileText(tmp / "out.txt");
    EXPECT_NE(out.find("video: software renderer (renderer option software)"), std::string::npos) << out;
}
