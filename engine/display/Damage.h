#pragma once
// Which rectangles of the output a frame redraws: from the leaves the last frame drew and the
// ones this frame draws, the old and new places of every leaf that changed, came, went or
// changed its depth, merged into a few regions.
#include <SDL_rect.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

// One drawn leaf of the tree as a frame saw it: where it lands and a digest of how it looks.
struct DrawnLeaf {
    const void* object;
    uint64_t digest;
    SDL_Rect box;
    // A stretched rectangle copy: the software renderer samples it differently when a
    // region's edge cuts it, so regions take such copies whole.
    bool stretched;
    bool operator==(const DrawnLeaf& o) const {
        return object == o.object && digest == o.digest && box.x == o.box.x && box.y == o.box.y &&
               box.w == o.box.w && box.h == o.box.h;
    }
};

// True when the rectangles share at least one pixel.
bool overlaps(const SDL_Rect& a, const SDL_Rect& b);

class Damage {
public:
    // Fills regions with what differs between previous and now on an output of outW × outH
    // pixels. False when redrawing everything is cheaper: the regions would cover 60 % of the
    // output or more.
    bool find(const std::vector<DrawnLeaf>& previous, const std::vector<DrawnLeaf>& now, int outW, int outH,
              std::vector<SDL_Rect>& regions);

    // At most this many regions; one more and they become the one box around them all.
    static constexpr size_t kMaxRegions = 8;
    // Two regions join when their union paints at most this much more than the two apart.
    static constexpr long kSlack = 64 * 64;

private:
    std::unordered_map<const void*, size_t> previousIndex_;  // kept to reuse its storage
};

}  // namespace engine
