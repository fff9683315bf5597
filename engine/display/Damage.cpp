/*
 * Compares two frames' lists of drawn leaves and turns the differences into a few rectangles to
 * repaint. find first collects the boxes of changed leaves, then folds them into regions, then
 * widens those around stretched copies, and last weighs their area against the output. Both lists
 * must be in drawing order, because a leaf's index stands for its depth.
 */
#include "display/Damage.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

long area(const SDL_Rect& r) { return long(r.w) * long(r.h); }

}  // namespace

// Rectangles that only touch do not overlap: x 0 with width 10 ends before x 10.
bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Damage::find(const std::vector<DrawnLeaf>& previous, const std::vector<DrawnLeaf>& now, int outW, int outH,
                  std::vector<SDL_Rect>& regions) {
    previousIndex_.clear();
    previousIndex_.reserve(previous.size());
    for (size_t i = 0; i < previous.size(); ++i) previousIndex_.emplace(previous[i].object, i);
    std::vector<char> seen(previous.size(), 0);
    std::vector<SDL_Rect> changed;
    // The highest previous index met so far. If A, B, C becomes B, C, A, the indices run 1, 2, 0,
    // and only A falls below the mark and is repainted.
    long deepest = -1;
    for (const DrawnLeaf& it : now) {
        auto found = previousIndex_.find(it.object);
        if (found == previousIndex_.end()) {
            changed.push_back(it.box);
            continue;
        }
        const long j = static_cast<long>(found->second);
        const DrawnLeaf& old = previous[found->second];
        seen[found->second] = 1;
        if (!(old == it)) {
            // The old place must be repainted as well, to uncover what lay beneath.
            changed.push_back(old.box);
            changed.push_back(it.box);
        } else if (j < deepest) {
            changed.push_back(it.box);  // now above something it was below
        }
        deepest = std::max(deepest, j);
    }
    for (size_t j = 0; j < previous.size(); ++j)
        if (!seen[j]) changed.push_back(previous[j].box);

    regions.clear();
    for (const SDL_Rect& r : changed) {
        if (r.w <= 0 || r.h <= 0) continue;
        SDL_Rect cur = r;
        // Fold into overlapping or nearby regions until none is left to join.
        for (bool joined = true; joined;) {
            joined = false;
            for (size_t k = 0; k < regions.size(); ++k) {
                const SDL_Rect u = unite(regions[k], cur);
                // Two 100 × 100 boxes side by side with a gap of 40 join, as 24000 <= 20000 +
                // 4096; a gap of 41 gives 24100 and keeps them apart. After a join the scan
                // restarts, since the larger box may now reach regions already passed.
                if (overlaps(regions[k], cur) || area(u) <= area(regions[k]) + area(cur) + kSlack) {
                    cur = u;
                    regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(k));
                    joined = true;
                    break;
                }
            }
        }
        regions.push_back(cur);
        if (regions.size() > kMaxRegions) {
            SDL_Rect all = regions[0];
            for (const SDL_Rect& q : regions) all = unite(all, q);
            regions.assign(1, all);
        }
    }
    // Regions take every stretched copy they touch whole, and join what then overlaps.
    for (bool grown = true; grown;) {
        grown = false;
        for (SDL_Rect& q : regions)
            for (const DrawnLeaf& it : now) {
                if (!it.stretched || !overlaps(q, it.box)) continue;
                SDL_Rect both = unite(q, it.box);
                // The union contains q, so an equal area means the copy already lies inside and
                // nothing grew.
                if (area(both) != area(q)) q = both, grown = true;
            }
        for (size_t i = 0; i < regions.size(); ++i)
            for (size_t k = i + 1; k < regions.size();)
                if (overlaps(regions[i], regions[k])) {
                    regions[i] = unite(regions[i], regions[k]);
                    regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(k));
                    grown = true;
                } else {
                    ++k;
                }
    }
    // The regions no longer overlap here, so no pixel counts twice. On a 1000 × 500 output the
    // result is true below 300000 pixels; on false, regions still holds what was found.
    long total = 0;
    for (const SDL_Rect& q : regions) total += area(q);
    return total * 10 < long(outW) * long(outH) * 6;
}

}  // namespace engine
