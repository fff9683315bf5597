#pragma once
// A frame read back as RGBA pixels from a PNG the engine wrote, and where tests keep the
// pictures they save.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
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

// Where a test keeps the picture called name: in the folder PEMDOR_SHOT_DIR names, so that
// a person can look at it, else in fallback.
inline std::filesystem::path shotPath(const std::filesystem::path& fallback, const std::string& name) {
    if (const char* dir = std::getenv("PEMDOR_SHOT_DIR")) return std::filesystem::path(dir) / name;
    return fallback / name;
}
