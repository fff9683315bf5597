/*
 * Loads pictures into textures and answers requests from two layers of maps: byRequest_ remembers
 * the outcome per path and density wish, byFile_ owns one texture per resolved file. get picks the
 * file and load reads it. pixels reads the file again into a surface of its own and finds its
 * visible rows along the way. Entries are not removed before the destructor, so the Entry pointers
 * handed out last as long as the cache.
 */
#include "display/ImageCache.h"

#include "display/PictureLibraries.h"

#include <SDL.h>

namespace engine {

namespace fs = std::filesystem;

ImageCache::ImageCache(SDL_Renderer* renderer, Logger& log, fs::path assetDir)
    : renderer_(renderer), log_(log), assetDir_(std::move(assetDir)) {}

// Has to run while the renderer still exists, since destroying that frees its textures as well.
// pixels_ may hold nulls for files that could not be read.
ImageCache::~ImageCache() {
    for (auto& [file, e] : byFile_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    for (auto& [file, surface] : pixels_)
        if (surface) SDL_FreeSurface(surface);
}

static fs::path denseSibling(const fs::path& file) {
    return file.parent_path() / (file.stem().string() + "@2x" + file.extension().string());
}

const ImageCache::Entry* ImageCache::get(const std::string& path, bool dense) {
    auto& requests = byRequest_[dense ? 1 : 0];
    // Null results are remembered too, so a file that appears later is not picked up.
    if (auto it = requests.find(path); it != requests.end()) return it->second;

    fs::path plain = fs::path(path).is_absolute() ? fs::path(path) : assetDir_ / path;
    fs::path hi = denseSibling(plain);
    // With an error code the checks do not throw; a path that cannot be examined counts as absent.
    std::error_code ec;
    bool hasPlain = fs::is_regular_file(plain, ec);
    bool hasHi = fs::is_regular_file(hi, ec);

    const Entry* e = nullptr;
    // The "@2x" file is taken on dense outputs, or when it is the only one there. If it fails to
    // load, the plain file is the second choice.
    if (hasHi && (dense || !hasPlain)) e = load(hi, 2);
    if (!e && hasPlain) e = load(plain, 1);
    if (!e && missing_.insert(path).second) {
        if (!hasPlain && !hasHi) log_.log("image missing: " + path);
        else log_.log("image missing: " + path + " (" + SDL_GetError() + ")");
    }
    requests[path] = e;
    return e;
}

// True when the picture has no transparent pixel, so it can be copied without blending.
static bool isOpaque(SDL_Surface* surface) {
    if (!surface->format->Amask) return true;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    // False is the careful answer: blending an opaque picture gives the same result, while copying
    // a transparent one would not.
    if (!argb) return false;
    bool opaque = true;
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h && opaque; ++y) {
        // The pitch counts bytes and may exceed the row's pixels, so the offset is added before
        // the cast to Uint32.
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return opaque;
}

const ImageCache::Entry* ImageCache::load(const fs::path& file, double density) {
    const std::string key = file.string();
    if (auto it = byFile_.find(key); it != byFile_.end()) return &it->second;
    std::string why;
    const ImageLibrary* img = imageLibrary(why);
    if (!img) {
        // Passes the reason on through SDL's error string, which is where get reads it for the
        // log.
        SDL_SetError("%s", why.c_str());
        return nullptr;
    }
    SDL_Surface* surface = img->Load(key.c_str());
    if (!surface) return nullptr;
    // Opacity is worked out while the surface still exists; it is freed once the texture has been
    // made.
    bool opaque = isOpaque(surface);
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    Entry e{tex, 0, 0, density, opaque, key};
    SDL_QueryTexture(tex, nullptr, nullptr, &e.width, &e.height);
    return &byFile_.emplace(key, e).first->second;
}

// load frees its surface, so the file is read a second time here. A failure is stored as null,
// which means one attempt and one log line per file. The cache owns the returned surface.
const SDL_Surface* ImageCache::pixels(const Entry& e) {
    if (auto it = pixels_.find(e.file); it != pixels_.end()) return it->second;
    SDL_Surface* argb = nullptr;
    std::string why;
    const ImageLibrary* img = imageLibrary(why);
    if (SDL_Surface* read = img ? img->Load(e.file.c_str()) : nullptr) {
        argb = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(read);
        // Only pixels that match the texture's size stand in for it.
        if (argb && (argb->w != e.width || argb->h != e.height || SDL_MUSTLOCK(argb))) {
            // Surfaces that need locking are refused as well, so the pixels can be read without
            // SDL_LockSurface.
            SDL_FreeSurface(argb);
            argb = nullptr;
        }
    }
    if (!argb) log_.log("image pixels unreadable, drawing through the renderer: " + e.file);
    else visible_.emplace(e.file, raster::visibleRows(argb));
    pixels_[e.file] = argb;
    return argb;
}

const raster::VisibleRows* ImageCache::visibleRows(const Entry& e) {
    // This call fills visible_ on the first request, so it must come before the lookup.
    if (!pixels(e)) return nullptr;
    auto it = visible_.find(e.file);
    return it == visible_.end() ? nullptr : &it->second;
}

size_t ImageCache::textureBytes() const {
    size_t bytes = 0;
    // Widening each factor first keeps the product from overflowing int. A 100 by 50 texture
    // counts as 20000 bytes; the surfaces in pixels_ are not included.
    for (const auto& [file, e] : byFile_) bytes += size_t(e.width) * size_t(e.height) * 4;
    return bytes;
}

}  // namespace engine
