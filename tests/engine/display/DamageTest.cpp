// The regions a frame redraws, found from the leaves two frames drew: what changed, came,
// went or changed depth, merged when near, one box when there are too many, stretched copies
// taken whole, and no regions at all once they would cover 60 % of the output.
#include "engine/display/Damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace engine {
namespace {

// Objects are told apart by address only; these stand for leaves of a tree.
const char kLeaves[16] = {};
const void* leaf(int i) { return &kLeaves[i]; }

DrawnLeaf drawn(int i, SDL_Rect box, uint64_t digest = 1, bool stretched = false) {
    return {leaf(i), digest, box, stretched};
}

std::string show(const std::vector<SDL_Rect>& rs) {
    std::string s;
    for (const SDL_Rect& r : rs)
        s += "{" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.w) + "," +
             std::to_string(r.h) + "} ";
    return s;
}

bool sameRects(std::vector<SDL_Rect> a, std::vector<SDL_Rect> b) {
    auto key = [](const SDL_Rect& r) { return std::tuple(r.x, r.y, r.w, r.h); };
    auto less = [&](const SDL_Rect& p, const SDL_Rect& q) { return key(p) < key(q); };
    std::sort(a.begin(), a.end(), less);
    std::sort(b.begin(), b.end(), less);
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](auto& p, auto& q) {
               return key(p) == key(q);
           });
}

struct Case {
    const char* what;
    std::vector<DrawnLeaf> previous, now;
    std::vector<SDL_Rect> regions;
};

TEST(DamageTest, RegionsCoverWhatChangedAndOnlyThat) {
    const SDL_Rect a{100, 100, 50, 40}, b{600, 500, 30, 30}, c{2000, 100, 20, 20};
    const std::vector<Case> cases = {
        {"nothing changed", {drawn(0, a), drawn(1, b)}, {drawn(0, a), drawn(1, b)}, {}},
        {"a leaf moved far: its old and new places", {drawn(0, a)}, {drawn(0, {900, 700, 50, 40})},
         {a, {900, 700, 50, 40}}},
        {"a leaf moved a little: one region round both places", {drawn(0, a)}, {drawn(0, {110, 105, 50, 40})},
         {{100, 100, 60, 45}}},
        {"a leaf looks different in place", {drawn(0, a, 1), drawn(1, b)}, {drawn(0, a, 2), drawn(1, b)}, {a}},
        {"a leaf came", {drawn(0, a)}, {drawn(0, a), drawn(1, b)}, {b}},
        {"a leaf went", {drawn(0, a), drawn(1, b)}, {drawn(0, a)}, {b}},
        {"a leaf went in front of another", {drawn(0, a), drawn(1, b)}, {drawn(1, b), drawn(0, a)}, {a}},
        // 10 × 10 boxes 2 apart: the union paints 20 more pixels, well within 64 × 64.
        {"near regions join", {}, {drawn(0, {0, 0, 10, 10}), drawn(1, {12, 0, 10, 10})}, {{0, 0, 22, 10}}},
        // Their union would paint 9800 pixels more than the two: far beyond 64 × 64.
        {"regions far apart stay apart", {}, {drawn(0, {0, 0, 10, 10}), drawn(1, {90, 90, 10, 10})},
         {{0, 0, 10, 10}, {90, 90, 10, 10}}},
        // The union (64 × 66 = 4224) paints exactly 64 × 64 more than the two strips: they join.
        {"joining at exactly the slack", {}, {drawn(0, {0, 0, 64, 1}), drawn(1, {0, 65, 64, 1})},
         {{0, 0, 64, 66}}},
        {"one pixel more than the slack keeps them apart", {}, {drawn(0, {0, 0, 64, 1}), drawn(1, {0, 66, 64, 1})},
         {{0, 0, 64, 1}, {0, 66, 64, 1}}},
        {"overlapping regions join", {}, {drawn(0, {0, 0, 300, 300}), drawn(1, {250, 250, 300, 300})},
         {{0, 0, 550, 550}}},
        {"a region takes a stretched copy it touches whole",
         {drawn(0, a), drawn(1, {120, 130, 200, 200}, 1, true)},
         {drawn(0, {100, 100, 50, 41}), drawn(1, {120, 130, 200, 200}, 1, true)},
         {{100, 100, 220, 230}}},
        {"an unstretched copy is not taken", {drawn(0, a), drawn(1, {120, 130, 200, 200})},
         {drawn(0, {100, 100, 50, 41}), drawn(1, {120, 130, 200, 200})}, {{100, 100, 50, 41}}},
        {"a stretched copy nowhere near stays out", {drawn(0, a), drawn(1, c, 1, true)},
         {drawn(0, {100, 100, 50, 41}), drawn(1, c, 1, true)}, {{100, 100, 50, 41}}},
    };
    for (const Case& k : cases) {
        Damage damage;
        std::vector<SDL_Rect> regions{{1, 2, 3, 4}};
        EXPECT_TRUE(damage.find(k.previous, k.now, 4000, 3000, regions)) << k.what;
        EXPECT_TRUE(sameRects(regions, k.regions)) << k.what << ": " << show(regions);
    }
}

TEST(DamageTest, NineRegionsBecomeOneBoxAroundThemAll) {
    std::vector<DrawnLeaf> eight, nine;
    for (int i = 0; i < 9; ++i) {
        const DrawnLeaf d = drawn(i, {i * 500, (i % 2) * 300, 10, 10});
        if (i < 8) eight.push_back(d);
        nine.push_back(d);
    }
    Damage damage;
    std::vector<SDL_Rect> regions;
    ASSERT_TRUE(damage.find({}, eight, 5000, 3000, regions));
    EXPECT_EQ(regions.size(), 8u) << "eight apart stay eight";
    ASSERT_TRUE(damage.find({}, nine, 5000, 3000, regions));
    EXPECT_TRUE(sameRects(regions, {{0, 0, 4010, 310}})) << show(regions);
}

TEST(DamageTest, RegionsCoveringSixtyPercentMeanRedrawingEverything) {
    // A 100 × 100 output: a leaf that changes over 59 rows is a region, over 60 rows it is not.
    struct Edge {
        int rows;
        bool regions;
    };
    for (const Edge& e : std::vector<Edge>{{1, true}, {59, true}, {60, false}, {100, false}}) {
        Damage damage;
        std::vector<SDL_Rect> regions;
        const SDL_Rect box{0, 0, 100, e.rows};
        EXPECT_EQ(damage.find({drawn(0, box, 1)}, {drawn(0, box, 2)}, 100, 100, regions), e.regions)
            << e.rows << " rows";
    }
    // Regions count together: two of 30 % apart on a 1000 × 100 output are 60 %.
    Damage damage;
    std::vector<SDL_Rect> regions;
    EXPECT_FALSE(damage.find({}, {drawn(0, {0, 0, 300, 100}), drawn(1, {700, 0, 300, 100})}, 1000, 100, regions));
    EXPECT_TRUE(damage.find({}, {drawn(0, {0, 0, 299, 100}), drawn(1, {700, 0, 300, 100})}, 1000, 100, regions));
    EXPECT_EQ(regions.size(), 2u);
}

}  // namespace
}  // namespace engine
