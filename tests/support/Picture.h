#pragma once
// A frame read back as RGBA pixels from a PNG the engine wrote, and where tests keep the
// pictures they save.
#include "support/TempDir.h"
#include "support/Picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

struct Picture {
    SDL_Surface* s = nullptr;  // null when the file could not be read

    explicit Picture(const std::filesystem::path& png) {
        if (SDL_Surface* loaded = IMG_Load(png.string().c_str())) {
            s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(s); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool ok() const { return s != nullptr; }
    int width() const { return s->w; }
    int height() const { return s->h; }
    SDL_Color at(int x, int y) const {
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    int brightness(int x, int y) const {
        auto c = at(x, y);
        return c.r + c.g + c.b;
    }
    // The pixel at (x, y) is (r, g, b), give or take tolerance in each channel.
    bool is(int x, int y, int r, int g, int b, int tolerance = 4) const {
        SDL_Color c = at(x, y);
        return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
    }
    // Pixels in [x0, x1) × [y0, y1) for which pred holds.
    int count(int x0, int y0, int x1, int y1, const std::function<bool(SDL_Color)>& pred) const {
        int n = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, height()); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, width()); ++x) n += pred(at(x, y)) ? 1 : 0;
        return n;
    }
};

// Writes a square picture of size pixels: opaque in the middle, fading out to transparent
// corners, its green rising from left to right (so that a stretch shows in every pixel).
inline void writeSoftPicture(const std::filesystem::path& file, int size) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double dx = x - size / 2.0, dy = y - size / 2.0;
            double a = std::clamp(1.0 - std::sqrt(dx * dx + dy * dy) / (size / 2.0), 0.0, 1.0);
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = 255, p[1] = static_cast<Uint8>(128 + x * 127 / size), p[2] = 64, p[3] = static_cast<Uint8>(a * 255);
        }
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(s);
}

// Where a test keeps the picture called name: in the folder PEMDOR_SHOT_DIR names, so that
// a person can look at it, else in fallback (the test's own temporary folder, so that two runs
// or two users never share a file).
inline std::filesystem::path shotPath(const std::filesystem::path& fallback, const std::string& name) {
    if (const char* dir = std::getenv("PEMDOR_SHOT_DIR")) return std::filesystem::path(dir) / name;
    return fallback / name;
}

// A folder of this test process's own, for pictures that have no other home; removed at exit.
inline const std::filesystem::path& ownShotDir() {
    static const TempDir dir;
    return dir.path();
}

// Renders the stage of engine into png and reads it back: it must have the stage's 4:3 shape
// and show a drawing, not one flat colour (at least `colours` clearly different colours on a
// coarse 32 x 24 grid). Pictures checked in more detail use Picture themselves.
template <class Engine>
::testing::AssertionResult savePicture(Engine& engine, const std::filesystem::path& png, int colours = 3) {
    if (!engine.renderToPNG(png)) return ::testing::AssertionFailure() << "could not save " << png;
    Picture pic(png);
    if (!pic.ok()) return ::testing::AssertionFailure() << "could not read back " << png;
    if (pic.width() * 3 != pic.height() * 4)
        return ::testing::AssertionFailure() << png << " is " << pic.width() << " x " << pic.height();
    std::set<int> seen;
    for (int gy = 0; gy < 24; ++gy)
        for (int gx = 0; gx < 32; ++gx) {
            SDL_Color c = pic.at(gx * pic.width() / 32 + pic.width() / 64, gy * pic.height() / 24 + pic.height() / 48);
            seen.insert((c.r / 32) << 6 | (c.g / 32) << 3 | (c.b / 32));  // 8 levels per channel
        }
    if (static_cast<int>(seen.size()) < colours)
        return ::testing::AssertionFailure() << png << " shows only " << seen.size() << " colour(s)";
    return ::testing::AssertionSuccess();
}
