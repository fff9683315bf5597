// The kept stretched copies: one per picture, frame and size, reused while it stays within
// the byte budget, the least recently used going first, the newest always kept.
#include "engine/display/StretchCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

struct Picture {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_ARGB8888);
    Picture() { SDL_FillRect(s, nullptr, 0x80FF8000u); }
    ~Picture() { SDL_FreeSurface(s); }
};

TEST(StretchCacheTest, ASizeIsStretchedOnceAndItsPixelsAreTheLinearFilters) {
    Picture pic;
    StretchCache cache(1 << 20);
    const SDL_Rect src{0, 0, 20, 10};
    SDL_Surface* a = cache.get(pic.s, src, 30, 12, SDL_PIXELFORMAT_ARGB8888)->surface;
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->w, 30);
    EXPECT_EQ(a->h, 12);
    EXPECT_EQ(a->format->format, SDL_PIXELFORMAT_ARGB8888);
    // A flat colour stays that colour through the filter.
    EXPECT_EQ(static_cast<const Uint32*>(a->pixels)[5], 0x80FF8000u);
    EXPECT_EQ(cache.get(pic.s, src, 30, 12, SDL_PIXELFORMAT_ARGB8888)->surface, a);
    EXPECT_EQ(cache.count(), 1u);
    EXPECT_EQ(cache.bytes(), 30u * 12 * 4);

    struct Case {
        const char* what;
        SDL_Rect src;
        int w, h;
    };
    const Case others[] = {{"another width", {0, 0, 20, 10}, 31, 12},
                           {"another height", {0, 0, 20, 10}, 30, 13},
                           {"another frame", {0, 0, 10, 10}, 30, 12}};
    for (const Case& c : others) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(cache.get(pic.s, c.src, c.w, c.h, SDL_PIXELFORMAT_ARGB8888)->surface, a);
    }
    EXPECT_EQ(cache.count(), 4u);
    // Another format is a copy of its own, its channels in that format's order.
    SDL_Surface* abgr = cache.get(pic.s, src, 30, 12, SDL_PIXELFORMAT_ABGR8888)->surface;
    ASSERT_NE(abgr, nullptr);
    EXPECT_NE(abgr, a);
    EXPECT_EQ(abgr->format->format, SDL_PIXELFORMAT_ABGR8888);
    EXPECT_EQ(static_cast<const Uint32*>(abgr->pixels)[5], 0x800080FFu);
    EXPECT_EQ(cache.count(), 5u);
    EXPECT_EQ(cache.get(pic.s, src, 0, 12, SDL_PIXELFORMAT_ARGB8888), nullptr);
}

TEST(StretchCacheTest, PastTheBudgetTheLeastRecentlyUsedGoesAndTheNewestStays) {
    Picture pic;
    const SDL_Rect src{0, 0, 20, 10};
    StretchCache cache(3 * 40 * 10 * 4);  // three 40 x 10 copies
    SDL_Surface* first = cache.get(pic.s, src, 40, 10, SDL_PIXELFORMAT_ARGB8888)->surface;
    cache.get(pic.s, src, 40, 9, SDL_PIXELFORMAT_ARGB8888);
    cache.get(pic.s, src, 40, 8, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(cache.count(), 3u);
    EXPECT_EQ(cache.get(pic.s, src, 40, 10, SDL_PIXELFORMAT_ARGB8888)->surface, first);  // first is now the most recent
    cache.get(pic.s, src, 40, 7, SDL_PIXELFORMAT_ARGB8888);                     // past the budget: 40 x 9 goes
    EXPECT_EQ(cache.count(), 3u);
    EXPECT_EQ(cache.bytes(), 40u * (10 + 8 + 7) * 4);
    // The kept ones come back without a new copy.
    EXPECT_EQ(cache.get(pic.s, src, 40, 10, SDL_PIXELFORMAT_ARGB8888)->surface, first);
    cache.get(pic.s, src, 40, 8, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(cache.count(), 3u);
    EXPECT_EQ(cache.bytes(), 40u * (10 + 8 + 7) * 4);

    StretchCache tiny(16);
    ASSERT_NE(tiny.get(pic.s, src, 40, 10, SDL_PIXELFORMAT_ARGB8888), nullptr);
    EXPECT_EQ(tiny.count(), 1u);
    ASSERT_NE(tiny.get(pic.s, src, 41, 10, SDL_PIXELFORMAT_ARGB8888), nullptr);
    EXPECT_EQ(tiny.count(), 1u);
}

}  // namespace
}  // namespace engine
