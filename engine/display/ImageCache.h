#pragma once
// Pictures as textures, loaded once per file: resolves a path against the asset folder,
// prefers "name@2x.ext" on dense outputs, and remembers (and logs once) the missing ones.
#include "display/Raster.h"
#include "platform/Log.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class ImageCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // of the texture, in pixels
        double density = 1;         // source pixels per pixel of the plain file (2 for "@2x")
        bool opaque = false;        // every pixel fully covers what lies beneath
        std::string file;           // where it was read from
    };

    ImageCache(SDL_Renderer* renderer, Logger& log, std::filesystem::path assetDir);
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // The picture for path (as an Image names it), or null when it cannot be found or read.
    const Entry* get(const std::string& path, bool dense);

    // The picture's pixels as an ARGB8888 surface, read on first asking (for drawing
    // straight into a software target); null when they cannot be read.
    const SDL_Surface* pixels(const Entry& e);
    // Where those pixels show, row by row, found once when they are read; null without pixels.
    const raster::VisibleRows* visibleRows(const Entry& e);

    size_t loaded() const { return byFile_.size(); }
    size_t missing() const { return missing_.size(); }
    // Bytes the loaded textures hold, at four bytes a pixel.
    size_t textureBytes() const;

private:
    const Entry* load(const std::filesystem::path& file, double density);

    SDL_Renderer* renderer_;
    Logger& log_;
    std::filesystem::path assetDir_;
    std::map<std::string, Entry> byFile_;               // resolved file → texture
    std::map<std::string, const Entry*> byRequest_[2];  // path → entry or null, per density wish
    std::set<std::string> missing_;
    std::map<std::string, SDL_Surface*> pixels_;  // resolved file → its pixels, or null
    std::map<std::string, raster::VisibleRows> visible_;  // resolved file → where its pixels show
};

}  // namespace engine
