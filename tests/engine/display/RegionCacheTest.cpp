// Regions kept for frames that come back: kept the second time a region is drawn over the
// same leaves, found only for exactly those leaves, place and scale, within a byte budget.
#include "engine/display/RegionCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Only the addresses of these matter: they stand for the identity of drawn objects.
int objects[4];

DrawnLeaf leaf(int i, SDL_Rect box, uint64_t digest = 1) { return {&objects[i], digest, box, false}; }

// Pixels that tell regions apart.
std::function<bool(std::vector<Uint32>&)> pixels(const SDL_Rect& r, Uint32 value) {
    // Captures by value, so the function stays valid after the caller's rectangle is gone.
    // Returning true reports that the pixels were read; the size is multiplied as size_t, not int.
    return [r, value](std::vector<Uint32>& px) {
        px.assign(size_t(r.w) * r.h, value);
        return true;
    };
}

TEST(RegionCacheTest, ARegionsKeyIsTheLeavesThatTouchItInOrder) {
    const std::vector<DrawnLeaf> frame = {leaf(0, {0, 0, 1024, 768}), leaf(1, {500, 500, 20, 20}),
                                          leaf(2, {100, 100, 50, 50}), leaf(3, {149, 149, 10, 10})};
    // The region covers pixels 90 to 149 both ways. Leaf 1 at 500 is left out, and leaf 3,
    // starting at 149, shares just pixel (149, 149).
    const RegionCache::Key k = RegionCache::keyOf({90, 90, 60, 60}, 1, 1, frame);
    ASSERT_EQ(k.leaves.size(), 3u);
    EXPECT_EQ(k.leaves[0].object, &objects[0]);
    EXPECT_EQ(k.leaves[1].object, &objects[2]);
    EXPECT_EQ(k.leaves[2].object, &objects[3]) << "touching by its one corner pixel";
    // Leaf 2 ends at pixel 149 and leaf 3 at 158, so a region starting at 160 meets neither.
    EXPECT_TRUE(RegionCache::keyOf({160, 160, 10, 10}, 1, 1, frame).leaves.size() == 1) << "only the backdrop";
}

TEST(RegionCacheTest, KeptTheSecondTimeAndFoundOnlyForTheSameLeavesPlaceAndScale) {
    const SDL_Rect r{10, 20, 30, 40};
    const std::vector<DrawnLeaf> frame = {leaf(0, {0, 0, 100, 100}, 7), leaf(1, {15, 25, 10, 10}, 8)};
    // The first number is the budget in bytes, the second the most pixels a region may have; this
    // one has 30 * 40 = 1200 and takes 4800 bytes.
    RegionCache cache(1 << 20, 10000);
    // Looking for a region does not count as drawing it: the first drawn() below still only
    // records.
    EXPECT_EQ(cache.find(RegionCache::keyOf(r, 1, 1, frame)), nullptr);
    cache.drawn(RegionCache::keyOf(r, 1, 1, frame), pixels(r, 0xff112233u));
    EXPECT_EQ(cache.find(RegionCache::keyOf(r, 1, 1, frame)), nullptr) << "drawn once: only recorded";
    EXPECT_EQ(cache.bytes(), 0u);
    cache.drawn(RegionCache::keyOf(r, 1, 1, frame), pixels(r, 0xff112233u));
    const RegionCache::Kept* kept = cache.find(RegionCache::keyOf(r, 1, 1, frame));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->pixels.size(), 30u * 40);
    EXPECT_EQ(kept->pixels[0], 0xff112233u);
    EXPECT_EQ(cache.bytes(), 30u * 40 * 4);
    EXPECT_EQ(cache.kept(), 1u);

    // Each case changes one thing against the kept region, so a hit would show which part of the
    // key is not compared.
    struct Case {
        const char* what;
        SDL_Rect region;
        double sx, sy;
        std::vector<DrawnLeaf> frame;
    };
    // The extra leaf at (30, 30) lies inside the region, which spans 10 to 39 across and 20 to 59
    // down; one outside would not enter the key and the region would be found.
    const Case others[] = {
        {"a leaf looks different", r, 1, 1, {leaf(0, {0, 0, 100, 100}, 7), leaf(1, {15, 25, 10, 10}, 9)}},
        {"a leaf moved", r, 1, 1, {leaf(0, {0, 0, 100, 100}, 7), leaf(1, {16, 25, 10, 10}, 8)}},
        {"another leaf in its place", r, 1, 1, {leaf(0, {0, 0, 100, 100}, 7), leaf(2, {15, 25, 10, 10}, 8)}},
        {"a leaf more", r, 1, 1, {leaf(0, {0, 0, 100, 100}, 7), leaf(1, {15, 25, 10, 10}, 8), leaf(3, {30, 30, 5, 5})}},
        {"the order changed", r, 1, 1, {leaf(1, {15, 25, 10, 10}, 8), leaf(0, {0, 0, 100, 100}, 7)}},
        {"another region", {10, 20, 31, 40}, 1, 1, frame},
        {"another scale", r, 2, 2, frame},
    };
    for (const Case& c : others) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cache.find(RegionCache::keyOf(c.region, c.sx, c.sy, c.frame)), nullptr);
    }
}

TEST(RegionCacheTest, PastTheBudgetTheLeastRecentlyUsedGoAndLargeRegionsAreNeverKept) {
    const std::vector<DrawnLeaf> frame = {leaf(0, {0, 0, 1024, 768})};
    const SDL_Rect a{0, 0, 10, 10}, b{20, 0, 10, 10}, c{40, 0, 10, 10};
    RegionCache cache(2 * 100 * 4, 100);  // two 10 x 10 regions
    // The first a and b are only recorded, the second ones kept, which fills the 800 bytes exactly
    // and leaves a as the older of the two.
    for (const SDL_Rect& r : {a, b, a, b}) cache.drawn(RegionCache::keyOf(r, 1, 1, frame), pixels(r, 1));
    EXPECT_EQ(cache.kept(), 2u);
    // This find is part of the setup, not just a check: it makes b the least recently used.
    ASSERT_NE(cache.find(RegionCache::keyOf(a, 1, 1, frame)), nullptr);  // a is now the most recent
    // The second drawing keeps c, and 1200 bytes would pass the budget of 800, so one region of
    // 400 has to go.
    for (int i = 0; i < 2; ++i) cache.drawn(RegionCache::keyOf(c, 1, 1, frame), pixels(c, 3));
    EXPECT_EQ(cache.kept(), 2u);
    EXPECT_EQ(cache.bytes(), 2u * 100 * 4);
    EXPECT_NE(cache.find(RegionCache::keyOf(a, 1, 1, frame)), nullptr);
    EXPECT_EQ(cache.find(RegionCache::keyOf(b, 1, 1, frame)), nullptr) << "the least recently used went";
    EXPECT_NE(cache.find(RegionCache::keyOf(c, 1, 1, frame)), nullptr);

    const SDL_Rect large{0, 0, 11, 10};  // 110 pixels, over the 100 a region may have
    // Three drawings, one more than a region normally needs to be kept, so the refusal is not just
    // the first recording.
    for (int i = 0; i < 3; ++i) cache.drawn(RegionCache::keyOf(large, 1, 1, frame), pixels(large, 4));
    EXPECT_EQ(cache.find(RegionCache::keyOf(large, 1, 1, frame)), nullptr);

    // Nor is a region under 128 leaves or more (a burst of particles); 127 are kept.
    std::vector<DrawnLeaf> burst(127, leaf(1, {0, 0, 5, 5}));
    // The budget and the pixel limit are ample for region a, so only the number of leaves can
    // decide here.
    RegionCache roomy(1 << 20, 1000);
    for (int i = 0; i < 2; ++i) roomy.drawn(RegionCache::keyOf(a, 1, 1, burst), pixels(a, 5));
    EXPECT_NE(roomy.find(RegionCache::keyOf(a, 1, 1, burst)), nullptr);
    // The new leaf touches region a as well, so its key grows from 127 to 128 leaves. Equal leaves
    // are counted one by one, not merged.
    burst.push_back(leaf(2, {1, 1, 5, 5}));
    for (int i = 0; i < 3; ++i) roomy.drawn(RegionCache::keyOf(a, 1, 1, burst), pixels(a, 6));
    EXPECT_EQ(roomy.find(RegionCache::keyOf(a, 1, 1, burst)), nullptr);

    // Pixels that could not be read are not kept.
    RegionCache failing(1 << 20, 1000);
    // The reader returns false each time, so even repeated drawings must leave nothing to find.
    for (int i = 0; i < 3; ++i)
        failing.drawn(RegionCache::keyOf(a, 1, 1, frame), [](std::vector<Uint32>&) { return false; });
    EXPECT_EQ(failing.find(RegionCache::keyOf(a, 1, 1, frame)), nullptr);
    // After clearing, the byte count must be back at 0.
    failing.clear();
    EXPECT_EQ(failing.bytes(), 0u);
}

}  // namespace
}  // namespace engine
