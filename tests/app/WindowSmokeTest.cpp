// Starts the real program in a window on the virtual screen, lets it draw the main menu and
// checks that the frame it saved shows a picture, not a blank screen.
#include "support/TempDir.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

TEST(WindowSmoke, MainMenuIsDrawnInARealWindow) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    TempDir tmp;
    auto shot = tmp / "menu.png";
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("ASAN_OPTIONS=", 0) != 0 && std::string(*e).rfind("XDG_", 0) != 0) env.emplace_back(*e);
    env.push_back("PEMDOR_QUIT_AFTER_MS=2500");
    // The window's system libraries (loaded and unloaded by the video driver) keep a few
    // hundred bytes that cannot be attributed at exit; the headless tests check our own memory.
    env.push_back("ASAN_OPTIONS=detect_leaks=0");
    env.push_back("PEMDOR_SCREENSHOT=" + shot.string());
    env.push_back("XDG_DATA_HOME=" + (tmp / "data").string());
    env.push_back("XDG_CACHE_HOME=" + (tmp / "cache").string());
    std::vector<char*> envp;
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string prog = PEMDOR_APP_BINARY;
    char* argv[] = {prog.data(), nullptr};
    pid_t pid;
    ASSERT_EQ(posix_spawn(&pid, prog.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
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
