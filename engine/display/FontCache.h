#pragma once
// Fonts by name and pixel size, and texts rendered with them as white textures that the
// painter colours; a rendered text is dropped once it has gone unused for a while.
#include "display/Display.h"
#include "platform/Log.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontCache {
public:
    struct Rendered {
        SDL_Texture* texture = nullptr;  // null for an empty string
        int width = 0, height = 0;       // of the texture, in pixels
        int boxWidth = 0;                // of the text's box: the wrap width when it wraps
        int offsetX = 0;                 // where the texture sits in the box (alignment)
        uint64_t lastUsed = 0;
    };

    FontCache(SDL_Renderer* renderer, Logger& log, std::filesystem::path assetDir,
              std::map<std::string, std::filesystem::path> fonts);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The text drawn at pixelSize, wrapped at wrapPixels (0: only at line breaks); null when
    // no font can be opened. frame marks it as used.
    const Rendered* render(const Text& text, int pixelSize, int wrapPixels, uint64_t frame);
    // Drops rendered texts (and fonts at sizes no longer asked for) last used more than maxAge
    // frames before frame.
    void evict(uint64_t frame, uint64_t maxAge);

    size_t textures() const { return texts_.size(); }

private:
    using TextKey = std::tuple<std::string, std::string, int, int, int>;  // text, font, px, wrap, align

    struct OpenFont {
        TTF_Font* font = nullptr;  // null: the file could not be opened (kept so it is tried once)
        uint64_t lastUsed = 0;
    };

    TTF_Font* font(const std::string& name, int pixelSize, uint64_t frame);
    std::filesystem::path fileFor(const std::string& name);
    TTF_Font* open(const std::filesystem::path& file, int pixelSize, uint64_t frame);

    SDL_Renderer* renderer_;
    Logger& log_;
    std::filesystem::path assetDir_;
    std::map<std::string, std::filesystem::path> files_;
    std::map<std::pair<std::string, int>, OpenFont> fonts_;  // file, px → font
    std::map<TextKey, Rendered> texts_;
    std::set<std::string> warned_;
};

}  // namespace engine
