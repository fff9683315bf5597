#pragma once
// Pixels of redrawn regions kept for frames that come back. A looping animation on a still
// scene (a breathing button) redraws the same few dozen regions over the same leaves again and
// again. A region's pixels follow from the output scale and the leaves that touch it (each
// one's identity, look and place, in drawing order), the same things the damage search trusts
// when it leaves a region alone; so a region whose leaves are all as they were when it was
// drawn before is copied back instead of drawn. A region is kept only when it comes a second
// time, so frames that never repeat cost a small record and no copy of their pixels; the least
// recently used go past a byte budget. Regions under a great many leaves (bursts) are left out.
#include "base/Video.h"
#include "display/Damage.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class RegionCache {
public:
    // maxBytes: the pixels kept in all; largest: the most pixels one kept region may have.
    RegionCache(size_t maxBytes, long largest) : maxBytes_(maxBytes), largest_(largest) {}

    struct Key {
        SDL_Rect region;
        double sx, sy;
        std::vector<DrawnLeaf> leaves;
        uint64_t hash = 0;  // of all the above, made once by keyOf
        bool operator==(const Key& o) const;
    };
    // The key of region: the leaves of a frame (in drawing order) whose boxes touch it. A region
    // under too many leaves is never kept, so gathering stops at that many.
    static Key keyOf(const SDL_Rect& region, double sx, double sy, const std::vector<DrawnLeaf>& frame);

    // What is kept of a region: its pixels (rows of region.w), or the copy of them that the
    // screen keeps, which is then all that is kept.
    struct Kept {
        std::vector<Uint32> pixels;
        std::shared_ptr<ScreenCopy> onScreen;
        bool empty() const { return pixels.empty() && !onScreen; }
    };
    // What is kept of key's region, or null.
    const Kept* find(const Key& key);
    // Key's region has just been drawn; read gives its pixels. They are kept when the region
    // was drawn before with the same key: as a copy on the screen where copyOnScreen makes
    // one, else read.
    void drawn(Key key, const std::function<bool(std::vector<Uint32>&)>& read,
               const std::function<std::shared_ptr<ScreenCopy>()>& copyOnScreen = {});
    // Forgets everything (the output changed size or scale, or the pictures were reloaded).
    void clear();

    size_t bytes() const { return bytes_; }
    size_t kept() const { return kept_; }

private:
    struct Entry {
        Key key;
        Kept kept;  // empty until the region comes a second time
        std::list<uint64_t>::iterator use;
    };
    void forget(std::unordered_map<uint64_t, Entry>::iterator it);

    size_t maxBytes_;
    long largest_;
    size_t bytes_ = 0, kept_ = 0;
    std::unordered_map<uint64_t, Entry> byHash_;
    std::list<uint64_t> uses_;  // most recent first
};

}  // namespace engine
