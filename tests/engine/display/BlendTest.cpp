// Blending a see-through picture over a surface of the other channel order, run by run: the
// same 32 bits in every pixel as SDL's own blender, at every alpha.
#include "engine/display/Blend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace engine::blend {
namespace {

// Owns its SDL surface and frees it in the destructor, so it must not be copied: two owners would
// free the same surface twice.
struct Surface {
    SDL_Surface* s;
    Surface(int w, int h, Uint32 format) : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)) {}
    ~Surface() { SDL_FreeSurface(s); }
    // The pitch counts bytes and may exceed w * 4, so the row is found on a byte pointer before x
    // steps in whole pixels. Neither coordinate is checked against the surface's size.
    uint32_t& at(int x, int y) { return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x]; }
};

// Blends one random picture twice onto identical targets, once through SDL and once through runsOf
// and overSwapped, then compares the whole targets, so a write outside the picture's place shows
// up as well.
TEST(BlendTest, EveryAlphaOverEveryPairGivesSdlsOwnPixels) {
    struct Pair {
        const char* what;
        Uint32 picture, target;
    };
    const Pair pairs[] = {
        {"picture bytes RGBA over the window's BGRX", SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB888},
        {"picture bytes RGBA over BGRA", SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888},
        {"picture bytes BGRA over RGBX", SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_BGR888},
        {"picture bytes BGRA over RGBA", SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888},
    };
    // A fixed seed gives the same pixels on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.what);
        // Column x has alpha x, so every alpha meets many colours and targets.
        const int w = 256, h = 40;
        // The targets are 8 wider and 6 taller than the picture. Placed at (5, 3), it leaves a
        // border of 3 pixels on the right, 5 on the left and 3 above and below that has to stay
        // untouched.
        Surface picture(w, h, p.picture), ours(w + 8, h + 6, p.target), sdls(w + 8, h + 6, p.target);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) picture.at(x, y) = (uint32_t(x) << 24) | (random() & 0xffffffu);
        // Both targets start from the same random 32 bits, top byte included, so that byte is
        // compared too.
        for (int y = 0; y < h + 6; ++y)
            for (int x = 0; x < w + 8; ++x) ours.at(x, y) = sdls.at(x, y) = static_cast<uint32_t>(random());
        ASSERT_TRUE(swappedPair(*picture.s->format, *ours.s->format));

        SDL_SetSurfaceBlendMode(picture.s, SDL_BLENDMODE_BLEND);
        SDL_Rect from{0, 0, w, h}, to{5, 3, w, h};
        // SDL_LowerBlit does no clipping of its own, so both rectangles must already lie inside
        // their surfaces: 5 + 256 is within 264, and 3 + 40 within 46.
        ASSERT_EQ(SDL_LowerBlit(picture.s, &from, sdls.s, &to), 0);
        overSwapped(picture.s, runsOf(picture.s), ours.s, 5, 3);

        int differing = 0;
        // Every differing pixel is counted, but only the first three are printed, which keeps a
        // wholly wrong result readable.
        for (int y = 0; y < h + 6; ++y)
            for (int x = 0; x < w + 8; ++x)
                if (ours.at(x, y) != sdls.at(x, y) && ++differing <= 3)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << "): " << std::hex << ours.at(x, y) << " against "
                                  << sdls.at(x, y);
        EXPECT_EQ(differing, 0);
    }
}

TEST(BlendTest, RunsSplitARowIntoOpaqueAndSoftStretchesAndLeaveClearTexelsOut) {
    Surface picture(9, 3, SDL_PIXELFORMAT_ABGR8888);
    const uint32_t alphas[3][9] = {
        {0, 0, 255, 255, 128, 1, 0, 255, 254},
        {0, 0, 0, 0, 0, 0, 0, 0, 0},
        {255, 255, 255, 255, 255, 255, 255, 255, 255},
    };
    // Clear texels get a colour as well, so they can be left out only on account of their alpha.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 9; ++x) picture.at(x, y) = (alphas[y][x] << 24) | 0x123456u;
    const Runs r = runsOf(picture.s);
    // Row y owns the runs from rowStart[y] up to, not including, rowStart[y + 1]. Row 1 is all
    // clear, so it starts and ends at 4, and the extra last entry closes row 2.
    ASSERT_EQ(r.rowStart, (std::vector<size_t>{0, 4, 4, 5}));
    struct Expected {
        int x, n;
        bool opaque;
    };
    // In row 0, alphas 128 and 1 share one soft run, the clear texel at 6 ends it, and 254 at x =
    // 8 is already soft, so it parts from the opaque 255 at 7.
    const Expected expected[] = {{2, 2, true}, {4, 2, false}, {7, 1, true}, {8, 1, false}, {0, 9, true}};
    // Stops here on a wrong count, as the loop below indexes both lists by the same i.
    ASSERT_EQ(r.runs.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.runs[i].x, expected[i].x);
        EXPECT_EQ(r.runs[i].n, expected[i].n);
        EXPECT_EQ(r.runs[i].opaque, expected[i].opaque);
    }
}

TEST(BlendTest, OnlyPairsOfSwappedRedAndBlueWithAnAlphaInTheTopByteQualify) {
    struct Case {
        const char* what;
        Uint32 picture, target;
        bool qualifies;
    };
    // Apart from the first, these rows each spoil the pair in some way: the order, the picture's
    // alpha or its place, or the target's pixel size.
    const Case cases[] = {
        {"RGBA bytes over BGRX", SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB888, true},
        {"the same order", SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, false},
        {"the same format", SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ABGR8888, false},
        {"no alpha in the picture", SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_RGB888, false},
        {"alpha in the low byte", SDL_PIXELFORMAT_RGBA8888, SDL_PIXELFORMAT_ABGR8888, false},
        {"a 16-bit target", SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB565, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_PixelFormat* a = SDL_AllocFormat(c.picture);
        SDL_PixelFormat* b = SDL_AllocFormat(c.target);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(swappedPair(*a, *b), c.qualifies);
        SDL_FreeFormat(a);
        SDL_FreeFormat(b);
    }
}

}  // namespace
}  // namespace engine::blend
