/*
 * Turns text into white textures through two caches: opened fonts by file and pixel size, and
 * rendered texts by everything that shapes them. A miss in render goes through font, fileFor and
 * open to get a font, then stores the finished texture; a hit stops at the text cache. Lookups
 * stamp lastUsed with the caller's frame, and evict compares those stamps with a later frame.
 * Pointers from render point into a std::map, so they hold until evict drops that entry or the
 * cache is destroyed.
 */
#include "display/FontCache.h"

#include "display/PictureLibraries.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace fs = std::filesystem;

namespace {
// The font library; only asked for where a font is open, so it is there.
const FontLibrary& ttf() {
    std::string why;
    return *fontLibrary(why);
}
}  // namespace

static const char* const kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

FontCache::FontCache(SDL_Renderer* renderer, Logger& log, fs::path assetDir, std::map<std::string, fs::path> fonts)
    : renderer_(renderer), log_(log), assetDir_(std::move(assetDir)), files_(std::move(fonts)) {}

// The renderer must still exist here, because SDL_DestroyRenderer frees its textures itself and
// they would then be destroyed twice.
FontCache::~FontCache() {
    for (auto& [key, r] : texts_)
        if (r.texture) SDL_DestroyTexture(r.texture);
    for (auto& [key, f] : fonts_)
        if (f.font) ttf().CloseFont(f.font);
}

// An unlisted name takes the first entry in map order, so with "body" and "title" listed, "foo"
// gets the file of "body", logged once per name. With no files listed at all the default is used
// without a log line.
fs::path FontCache::fileFor(const std::string& name) {
    fs::path file;
    if (auto it = files_.find(name); it != files_.end()) {
        file = it->second;
    } else if (!files_.empty()) {
        file = files_.begin()->second;
        if (warned_.insert("name:" + name).second) log_.log("font unknown: " + name + ", using " + file.string());
    } else {
        return kDefaultFont;
    }
    // The error_code overload keeps exists from throwing. A relative file that is not in assetDir_
    // is returned as it stands, so it then resolves against the working directory.
    std::error_code ec;
    if (file.is_relative() && fs::exists(assetDir_ / file, ec)) return assetDir_ / file;
    return file;
}

// A failed open is stored too, as a null font, so a bad file costs one attempt per pixel size and
// is logged once whatever the size.
TTF_Font* FontCache::open(const fs::path& file, int pixelSize, uint64_t frame) {
    auto key = std::make_pair(file.string(), pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        it->second.lastUsed = frame;
        return it->second.font;
    }
    std::string why;
    const FontLibrary* library = fontLibrary(why);
    TTF_Font* f = library ? library->OpenFont(key.first.c_str(), pixelSize) : nullptr;
    if (library && !f) why = SDL_GetError();
    if (!f && warned_.insert("file:" + key.first).second) log_.log("font failed: " + key.first + " (" + why + ")");
    fonts_[key] = {f, frame};
    return f;
}

TTF_Font* FontCache::font(const std::string& name, int pixelSize, uint64_t frame) {
    fs::path file = fileFor(name);
    TTF_Font* f = open(file, pixelSize, frame);
    if (!f && file != kDefaultFont) f = open(kDefaultFont, pixelSize, frame);
    return f;
}

// A failed render or texture creation also returns null. Failures are not stored in texts_, so the
// next call tries them again.
const FontCache::Rendered* FontCache::render(const Text& text, int pixelSize, int wrapPixels, uint64_t frame) {
    // Clamping comes before the key is built, so sizes 0 and 1 share one entry, as do wrap widths
    // -5 and 0.
    pixelSize = std::clamp(pixelSize, 1, 2000);
    wrapPixels = std::max(wrapPixels, 0);
    TextKey key{text.text, text.font, pixelSize, wrapPixels, static_cast<int>(text.align)};
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame;
        return &it->second;
    }
    TTF_Font* f = font(text.font, pixelSize, frame);
    if (!f) return nullptr;

    Rendered r;
    r.lastUsed = frame;
    // SDL_ttf reports text of zero width as an error, so an empty string is answered here: no
    // texture, width 0, and the font's line height so that it still takes up a line.
    if (text.text.empty()) {
        r.height = ttf().FontHeight(f);
        return &texts_.emplace(key, r).first->second;
    }
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = nullptr;
    if (wrapPixels > 0 || text.text.find('\n') != std::string::npos) {
        int align = text.align == Text::Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                    : text.align == Text::Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                       : TTF_WRAPPED_ALIGN_CENTER;
        // Alignment is state of the font object, which texts of other alignments share, so it has
        // to be set before each wrapped render.
        ttf().SetFontWrappedAlign(f, align);
        surface = ttf().RenderUTF8_Blended_Wrapped(f, text.text.c_str(), white, static_cast<Uint32>(wrapPixels));
    } else {
        surface = ttf().RenderUTF8_Blended(f, text.text.c_str(), white);
    }
    if (!surface) {
        if (warned_.insert("render:" + text.font).second)
            log_.log("text failed in font " + text.font + " (" + SDL_GetError() + ")");
        return nullptr;
    }
    r.width = surface->w;
    r.height = surface->h;
    r.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // Width and height are copied out first; freeing before the texture check releases the surface
    // on both paths.
    SDL_FreeSurface(surface);
    if (!r.texture) return nullptr;
    SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(r.texture, SDL_ScaleModeLinear);

    // With a wrap of 200 and a texture 150 wide, spare is 50: the offset is 0 for left, 50 for
    // right and 25 for centre. A texture wider than the wrap widens the box instead, leaving spare
    // at 0.
    r.boxWidth = std::max(r.width, wrapPixels);
    int spare = r.boxWidth - r.width;
    r.offsetX = text.align == Text::Align::Left ? 0 : text.align == Text::Align::Right ? spare : spare / 2;
    return &texts_.emplace(key, r).first->second;
}

// With lastUsed 10 and maxAge 5 an entry survives frame 15 and goes at 16. Adding maxAge, rather
// than subtracting it from frame, avoids unsigned wrap-around in the first frames.
void FontCache::evict(uint64_t frame, uint64_t maxAge) {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.lastUsed + maxAge < frame) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    // Resizing a window asks for a new pixel size on every step; the old sizes go here.
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        // Null fonts stay, so failed files are not tried again. A font's stamp moves only when
        // render misses the text cache, so a font may close while its textures live on; they do
        // not need it.
        if (it->second.font && it->second.lastUsed + maxAge < frame) {
            ttf().CloseFont(it->second.font);
            it = fonts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
