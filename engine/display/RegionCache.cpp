#include "display/RegionCache.h"

#include <cstring>

namespace engine {

namespace {
// Records of regions seen once hold only their keys; this many at most are remembered, which
// is well over the frames of one breath of a looping animation.
constexpr size_t kMaxRecords = 128;
// A region under this many leaves or more (a burst of particles) is not looked for again: such
// frames hardly ever come back alike, and their keys are large.
constexpr size_t kMostLeaves = 128;

void mix(uint64_t& h, const void* p, size_t n) {
    for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<const unsigned char*>(p)[i]) * 1099511628211ull;
}
template <class T>
void mix(uint64_t& h, const T& v) {
    mix(h, &v, sizeof v);
}
}  // namespace

bool RegionCache::Key::operator==(const Key& o) const {
    return hash == o.hash && SDL_RectEquals(&region, &o.region) && sx == o.sx && sy == o.sy && leaves == o.leaves;
}

RegionCache::Key RegionCache::keyOf(const SDL_Rect& region, double sx, double sy, const std::vector<DrawnLeaf>& frame) {
    Key k{region, sx, sy, {}};
    for (const DrawnLeaf& leaf : frame)
        if (overlaps(leaf.box, region) && k.leaves.size() < kMostLeaves) k.leaves.push_back(leaf);
    if (k.leaves.size() >= kMostLeaves) return k;  // never looked for: no hash needed
    uint64_t h = 1469598103934665603ull;
    mix(h, region.x), mix(h, region.y), mix(h, region.w), mix(h, region.h);
    mix(h, sx), mix(h, sy);
    for (const DrawnLeaf& leaf : k.leaves) {
        mix(h, leaf.object), mix(h, leaf.digest);
        mix(h, leaf.box.x), mix(h, leaf.box.y), mix(h, leaf.box.w), mix(h, leaf.box.h);
    }
    k.hash = h;
    return k;
}

const RegionCache::Kept* RegionCache::find(const Key& key) {
    if (key.leaves.size() >= kMostLeaves || byHash_.empty()) return nullptr;
    auto it = byHash_.find(key.hash);
    if (it == byHash_.end() || it->second.kept.empty() || !(it->second.key == key)) return nullptr;
    uses_.splice(uses_.begin(), uses_, it->second.use);
    return &it->second.kept;
}

void RegionCache::drawn(Key key, const std::function<bool(std::vector<Uint32>&)>& read,
                        const std::function<std::shared_ptr<ScreenCopy>()>& copyOnScreen) {
    const long pixels = long(key.region.w) * key.region.h;
    if (pixels <= 0 || pixels > largest_ || size_t(pixels) * sizeof(Uint32) > maxBytes_ ||
        key.leaves.size() >= kMostLeaves)
        return;
    const uint64_t h = key.hash;
    auto it = byHash_.find(h);
    if (it != byHash_.end() && it->second.key == key) {
        uses_.splice(uses_.begin(), uses_, it->second.use);
        Kept& kept = it->second.kept;
        if (!kept.empty()) return;
        // The second time: keep its pixels, on the screen where it can keep them.
        if (copyOnScreen) kept.onScreen = copyOnScreen();
        if (!kept.onScreen) {
            std::vector<Uint32> px;
            if (!read(px) || px.size() != size_t(pixels)) return;
            kept.pixels = std::move(px);
        }
        bytes_ += size_t(pixels) * sizeof(Uint32);
        ++kept_;
    } else {
        if (it != byHash_.end()) forget(it);  // another key with the same hash: the newer wins
        uses_.push_front(h);
        byHash_.emplace(h, Entry{std::move(key), {}, uses_.begin()});
    }
    // The least recently used go, pixels and records alike, never the newest.
    while ((bytes_ > maxBytes_ || byHash_.size() > kMaxRecords) && uses_.size() > 1)
        forget(byHash_.find(uses_.back()));
}

void RegionCache::forget(std::unordered_map<uint64_t, Entry>::iterator it) {
    if (!it->second.kept.empty()) {
        bytes_ -= size_t(it->second.key.region.w) * size_t(it->second.key.region.h) * sizeof(Uint32);
        --kept_;
    }
    uses_.erase(it->second.use);
    byHash_.erase(it);
}

void RegionCache::clear() {
    byHash_.clear();
    uses_.clear();
    bytes_ = 0;
    kept_ = 0;
}

}  // namespace engine
