// Pictures drawn straight into a surface, compared byte for byte with a plain per-pixel
// drawing of the same rule: each target pixel whose centre maps into the source rectangle
// takes the nearest texel, its colour and alpha multiplied by the tint, blended over what is
// there; every product over 255 rounded down.
#include "engine/display/Raster.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace engine::raster {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The returned pointer owns the surface and frees it with SDL_FreeSurface. The formats passed here
// take four bytes a pixel, which at() counts on.
SurfacePtr surface(int w, int h, Uint32 format) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format), &SDL_FreeSurface);
}

// The pitch is in bytes and may exceed 4 * w, so the row is found through a byte pointer before
// the cast to Uint32. Nothing checks x and y; they must lie inside the surface.
Uint32& at(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

// A 16 × 12 picture with every kind of texel: clear, opaque and between, in many colours.
SurfacePtr picture() {
    SurfacePtr p = surface(16, 12, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) {
            // Spreads alphas over 0 to 255, for example (1, 2) gives 37 + 182 = 219 and (5, 1)
            // gives 276 % 256 = 20. The two overrides below run in order, so (3, 5), in the clear
            // column and the opaque row, ends up opaque.
            Uint32 a = (x * 37 + y * 91) % 256;
            if (x == 3) a = 0;
            if (x == 7 || y == 5) a = 255;
            // Red runs from 8 to 248 and green from 250 down to 30, so neither leaves its byte
            // when shifted into place; blue needs the remainder.
            const Uint32 r = x * 16 + 8, g = 250 - y * 20, b = (x * y * 7 + 30) % 256;
            at(p.get(), x, y) = a << 24 | r << 16 | g << 8 | b;
        }
    return p;
}

// A 40 × 30 target already holding a pattern (with its own alpha where the format keeps one).
SurfacePtr target(Uint32 format) {
    SurfacePtr t = surface(40, 30, format);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const Uint32 r = (x * 7) % 256, g = (y * 11) % 256, b = ((x + y) * 5) % 256;
            // Without an alpha channel the top byte stays 0 and is masked out of the comparison.
            const Uint32 a = format == SDL_PIXELFORMAT_ARGB8888 ? (x * y * 3) % 256 : 0;
            at(t.get(), x, y) = a << 24 | r << 16 | g << 8 | b;
        }
    return t;
}

// Integer division rounds down: 200 * 128 = 25600 gives 100, not 100.39. With 255 as one factor
// the other comes back unchanged, so full tint and full alpha lose nothing.
Uint32 product(Uint32 a, Uint32 b) { return a * b / 255; }

// The rule, pixel by pixel.
void reference(SDL_Surface* out, const SDL_Rect& clip, const SDL_Surface* pic, const SDL_Rect& src,
               const Mapping& m, SDL_Color tint) {
    const auto* texels = static_cast<const SDL_Surface*>(pic);
    for (int y = 0; y < out->h; ++y)
        for (int x = 0; x < out->w; ++x) {
            // The loops run over the target only, so a clip reaching past its edges is cut without
            // any extra step.
            if (x < clip.x || x >= clip.x + clip.w || y < clip.y || y >= clip.y + clip.h) continue;
            // Sampling at the centre decides which texel is nearest. At twice the size with u0 =
            // -2, pixels 4 and 5 give u = 0.25 and 0.75, both texel 0, and pixel 6 gives 1.25,
            // texel 1.
            const double cx = x + 0.5, cy = y + 0.5;
            const double u = m.ux * cx + m.uy * cy + m.u0, v = m.vx * cx + m.vy * cy + m.v0;
            // The source rectangle is half open: u = 0 is inside a 16 wide picture, u = 16 is not.
            // This also keeps the texel read below within the picture.
            if (u < src.x || u >= src.x + src.w || v < src.y || v >= src.y + src.h) continue;
            const Uint32 s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(texels->pixels) +
                                                             int(std::floor(v)) * texels->pitch)[int(std::floor(u))];
            // Texel alpha and tint alpha are joined first, and the rounded result weighs both
            // sides of the blend.
            const Uint32 sa = product(s >> 24, tint.a);
            const Uint32 sr = product((s >> 16) & 255, tint.r), sg = product((s >> 8) & 255, tint.g),
                         sb = product(s & 255, tint.b);
            const Uint32 d = at(out, x, y);
            // The two products are rounded down separately, which matters for a match to the byte:
            // sc = 200 over dc = 100 at sa = 128 gives 100 + 49 = 149, while rounding the sum once
            // would give 150.
            auto blend = [&](Uint32 sc, Uint32 dc) { return product(sc, sa) + product(dc, 255 - sa); };
            // Alpha is blended as a source of 255, which comes to sa plus what is left of the
            // target's alpha. The weights sa and 255 - sa add up to 255, so no channel passes 255
            // and spills into its neighbour.
            at(out, x, y) = blend(255, d >> 24) << 24 | blend(sr, (d >> 16) & 255) << 16 |
                            blend(sg, (d >> 8) & 255) << 8 | blend(sb, d & 255);
        }
}

std::string hex(Uint32 v) {
    char b[16];
    std::snprintf(b, sizeof b, "%08X", v);
    return b;
}

TEST(RasterTest, DrawsWhatThePlainRuleDrawsByteForByte) {
    SDL_Rect whole{0, 0, 16, 12};
    // One mapping with its source and clip. The flip has u = 21 - x, so pixel 5 (centre 5.5) takes
    // texel 15 and pixel 20 takes texel 0; the quarter turn has u = y - 4 and v = 20 - x, so pixel
    // (8, 4) takes texel (0, 11).
    struct Placing {
        const char* what;
        Mapping map;
        SDL_Rect src;
        SDL_Rect clip;
    };
    // Pixel centre (x, y) → texel (ux x + uy y + u0, vx x + vy y + v0).
    const std::vector<Placing> placings = {
        {"identity at (5, 4)", {1, 0, -5, 0, 1, -4}, whole, {0, 0, 40, 30}},
        {"twice the size at (4, 3)", {0.5, 0, -2, 0, 0.5, -1.5}, whole, {0, 0, 40, 30}},
        {"flipped across", {-1, 0, 21, 0, 1, -4}, whole, {0, 0, 40, 30}},
        {"a quarter turn", {0, 1, -4, -1, 0, 20}, whole, {0, 0, 40, 30}},
        {"source rectangle at the picture's edge", {1, 0, -5, 0, 1, -4}, {10, 6, 6, 6}, {0, 0, 40, 30}},
        {"clip partly off the target", {1, 0, 3, 0, 1, -20}, whole, {-10, 20, 30, 20}},
        {"clip inside the picture", {0.5, 0, -2, 0, 0.5, -1.5}, whole, {9, 7, 11, 9}},
    };
    // White and a colour, each at full, half and no alpha.
    const std::vector<SDL_Color> tints = {
        {255, 255, 255, 255}, {255, 255, 255, 128}, {255, 255, 255, 0},
        {200, 90, 30, 255},   {200, 90, 30, 128},   {200, 90, 30, 0},
    };
    const SurfacePtr pic = picture();
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        // Where the target keeps no alpha, its top byte is not a colour.
        const Uint32 kept = format == SDL_PIXELFORMAT_ARGB8888 ? 0xFFFFFFFFu : 0x00FFFFFFu;
        for (const Placing& p : placings)
            for (SDL_Color tint : tints) {
                const std::string what = std::string(SDL_GetPixelFormatName(format)) + ", " + p.what + ", tint " +
                                         std::to_string(tint.r) + "/" + std::to_string(tint.g) + "/" +
                                         std::to_string(tint.b) + "/" + std::to_string(tint.a);
                // Three equal targets: one for the code under test, one for the rule, and one left
                // alone to show what was there before.
                SurfacePtr drawn = target(format), expected = target(format), before = target(format);
                ASSERT_TRUE(drawable(drawn.get()));
                drawPicture(drawn.get(), p.clip, pic.get(), p.src, p.map, tint);
                reference(expected.get(), p.clip, pic.get(), p.src, p.map, tint);
                int wrong = 0, changed = 0;
                std::string first;
                for (int y = 0; y < 30; ++y)
                    for (int x = 0; x < 40; ++x) {
                        const Uint32 got = at(drawn.get(), x, y) & kept, want = at(expected.get(), x, y) & kept;
                        // Counting changed pixels keeps the test from passing when both drawings
                        // leave the target as it was.
                        if (got != (at(before.get(), x, y) & kept)) ++changed;
                        if (got == want) continue;
                        // The count is still 0 only at the first mismatch, so the message names
                        // that pixel alone.
                        if (!wrong++)
                            first = " first at (" + std::to_string(x) + ", " + std::to_string(y) + "): " +
                                    hex(got) + " for " + hex(want);
                    }
                EXPECT_EQ(wrong, 0) << what << first;
                // With a tint alpha of 0, sa is 0 for every texel and the blend returns the
                // target's own bytes.
                if (tint.a > 0) EXPECT_GT(changed, 0) << what << ": the picture shows";
                else EXPECT_EQ(changed, 0) << what << ": a clear tint draws nothing";
            }
    }
}

// Being 32 bits wide is not enough: ABGR8888 has the same size but another channel order, and must
// be refused. A null surface is refused too.
TEST(RasterTest, DrawsOnlyIntoThirtyTwoBitColourSurfaces) {
    struct Format {
        Uint32 format;
        bool drawable;
    };
    for (const Format& f : std::vector<Format>{{SDL_PIXELFORMAT_ARGB8888, true},
                                               {SDL_PIXELFORMAT_RGB888, true},
                                               {SDL_PIXELFORMAT_ABGR8888, false},
                                               {SDL_PIXELFORMAT_RGB565, false}}) {
        // The depth is taken from the format, as the cases do not share one.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, SDL_BITSPERPIXEL(f.format), f.format);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(drawable(s), f.drawable) << SDL_GetPixelFormatName(f.format);
        SDL_FreeSurface(s);
    }
    EXPECT_FALSE(drawable(nullptr));
}

}  // namespace
}  // namespace engine::raster
