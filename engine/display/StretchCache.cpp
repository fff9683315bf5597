/*
 * Looks a stretched copy up by picture address, format, source rectangle and size, and on a miss
 * converts, stretches and records it. The map owns the surfaces while the list holds their order
 * of use, so both must change together. Since the address stands for the picture, its pixels must
 * not change while copies of it are kept.
 */
#include "display/StretchCache.h"

namespace engine {

namespace {
size_t bytesOf(const SDL_Surface* s) { return static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h); }
}  // namespace

StretchCache::~StretchCache() {
    for (auto& [key, kept] : byKey_) SDL_FreeSurface(kept.copy.surface);
    for (auto& [key, surface] : converted_) SDL_FreeSurface(surface);
}

// A picture already in the format is returned as it is and stays the caller's; only converted
// copies enter converted_, which the destructor frees.
const SDL_Surface* StretchCache::inFormat(const SDL_Surface* picture, Uint32 format) {
    if (picture->format->format == format) return picture;
    const auto key = std::make_pair(picture, format);
    if (auto it = converted_.find(key); it != converted_.end()) return it->second;
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(picture), format, 0);
    if (copy) converted_.emplace(key, copy);
    return copy;
}

const StretchCache::Copy* StretchCache::get(const SDL_Surface* picture, const SDL_Rect& src, int w, int h, Uint32 format) {
    if (!picture || w <= 0 || h <= 0 || src.w <= 0 || src.h <= 0) return nullptr;
    const Key key{picture, format, src.x, src.y, src.w, src.h, w, h};
    if (auto it = byKey_.find(key); it != byKey_.end()) {
        // Splicing moves the list node without invalidating the stored iterator.
        uses_.splice(uses_.begin(), uses_, it->second.use);
        return &it->second.copy;
    }
    // SDL's linear stretch needs both surfaces in the same 32-bit format, hence the conversion
    // first.
    const SDL_Surface* source = inFormat(picture, format);
    if (!source) return nullptr;
    SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    if (!stretched) return nullptr;
    SDL_Rect from = src;
    // SDL_SoftStretchLinear only reads the source; its signature predates const surfaces.
    if (SDL_SoftStretchLinear(const_cast<SDL_Surface*>(source), &from, stretched, nullptr) != 0) {
        SDL_FreeSurface(stretched);
        return nullptr;
    }
    uses_.push_front(key);
    // The key is already at the list's front, so its iterator can be stored here. Erasing other
    // map entries leaves this pointer valid.
    const Copy* made = &byKey_.emplace(key, Kept{Copy{stretched, blend::runsOf(stretched)}, uses_.begin()}).first->second.copy;
    bytes_ += bytesOf(stretched);
    // The newest copy always stays, even alone over the budget.
    while (bytes_ > maxBytes_ && uses_.size() > 1) {
        auto old = byKey_.find(uses_.back());
        bytes_ -= bytesOf(old->second.copy.surface);
        SDL_FreeSurface(old->second.copy.surface);
        byKey_.erase(old);
        uses_.pop_back();
    }
    return made;
}

}  // namespace engine
