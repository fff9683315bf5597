#pragma once
// Stretched copies of pictures kept for the software path. SDL's software renderer draws a
// stretched, blended picture by stretching it into a fresh surface and blending that over the
// target, every time. A breathing button shows the same few dozen sizes over and over, so here
// each size is stretched once (with SDL's own linear filter, so the pixels are the same) and
// blended from the kept copy. The least recently used copies go past a byte budget.
#include "display/Blend.h"

#include <SDL.h>

#include <cstddef>
#include <list>
#include <map>
#include <tuple>
#include <utility>

namespace engine {

class StretchCache {
public:
    explicit StretchCache(size_t maxBytes) : maxBytes_(maxBytes) {}
    ~StretchCache();
    StretchCache(const StretchCache&) = delete;
    StretchCache& operator=(const StretchCache&) = delete;

    // A kept copy and where it is opaque, see-through and clear.
    struct Copy {
        SDL_Surface* surface;
        blend::Runs runs;
    };

    // src of picture stretched to w x h pixels of the given format (the picture is converted
    // to it first, once); null when it cannot be made. The copy stays valid until the next
    // call.
    const Copy* get(const SDL_Surface* picture, const SDL_Rect& src, int w, int h, Uint32 format);

    size_t bytes() const { return bytes_; }
    size_t count() const { return byKey_.size(); }

private:
    const SDL_Surface* inFormat(const SDL_Surface* picture, Uint32 format);

    using Key = std::tuple<const SDL_Surface*, Uint32, int, int, int, int, int, int>;
    struct Kept {
        Copy copy;
        std::list<Key>::iterator use;
    };

    size_t maxBytes_;
    size_t bytes_ = 0;
    std::map<Key, Kept> byKey_;
    std::list<Key> uses_;  // most recent first
    std::map<std::pair<const SDL_Surface*, Uint32>, SDL_Surface*> converted_;  // pictures in other formats
};

}  // namespace engine
