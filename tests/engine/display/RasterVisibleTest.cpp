// Spans cut to the visible part of a picture: the part found for a frame, and that drawing
// through it leaves exactly the pixels that stepping through the whole frame leaves.
#include "engine/display/Raster.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine::raster {
namespace {

// 8 x 6 ARGB picture, clear but for the texels listed (x, y).
struct SmallPicture {
    // Created before the constructor's body runs, which then fills it; the destructor frees it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 32, SDL_PIXELFORMAT_ARGB8888);
    explicit SmallPicture(const std::vector<SDL_Point>& shown, Uint32 colour = 0xFF20A040u) {
        SDL_FillRect(s, nullptr, 0x00FFFFFFu);  // clear, but white underneath
        // Set after the fill, which would wipe them otherwise. The points must lie within 8 x 6,
        // as nothing checks them.
        for (SDL_Point p : shown)
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + p.y * s->pitch)[p.x] = colour;
    }
    ~SmallPicture() { SDL_FreeSurface(s); }
};

// SDL_Rect has no == of its own.
bool same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

TEST(RasterVisibleTest, TheVisiblePartOfAFrameIsItsShownTexelsWidenedByOneWithinTheFrame) {
    SmallPicture pic({{3, 2}, {5, 3}, {4, 4}});
    const VisibleRows rows = visibleRows(pic.s);
    ASSERT_EQ(rows.columns.size(), 6u);
    // Each row holds its first and last shown column, both inclusive; a row with nothing to show
    // is marked by a first greater than its last.
    EXPECT_GT(rows.columns[0].first, rows.columns[0].second);  // a clear row
    EXPECT_EQ(rows.columns[2], std::make_pair(3, 3));
    EXPECT_EQ(rows.columns[3], std::make_pair(5, 5));

    struct Case {
        const char* what;
        SDL_Rect src, want;
    };
    // In the whole picture the shown texels span columns 3 to 5 and rows 2 to 4; one more on each
    // side gives columns 2 to 6 and rows 1 to 5, hence {2, 1, 5, 5}. The frame cut at column 4
    // loses (5, 3), and its widening stops at the frame's edge: columns 2 to 4.
    const Case cases[] = {
        {"whole picture", {0, 0, 8, 6}, {2, 1, 5, 5}},
        {"frame cut at the right", {0, 0, 5, 6}, {2, 1, 3, 5}},
        {"frame of the lower rows", {0, 3, 8, 3}, {3, 3, 4, 3}},
        {"frame holding one texel", {5, 3, 1, 1}, {5, 3, 1, 1}},
        {"frame past the picture's rows", {0, 4, 8, 5}, {3, 4, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SDL_Rect got = visiblePart(rows, c.src);
        EXPECT_TRUE(same(got, c.want)) << got.x << "," << got.y << " " << got.w << "x" << got.h;
    }
    // Columns 0 and 1 hold nothing shown. An empty result may have either side 0, so both are
    // accepted.
    const SDL_Rect none = visiblePart(rows, {0, 0, 2, 6});
    EXPECT_TRUE(none.w == 0 || none.h == 0);
}

TEST(RasterVisibleTest, DrawingThroughTheVisiblePartLeavesThePixelsOfTheWholeFrame) {
    // A ring of texels with a clear inside and margin, drawn under several mappings.
    std::vector<SDL_Point> ring;
    for (int x = 2; x <= 5; ++x) ring.push_back({x, 1}), ring.push_back({x, 4});
    // Only the sides between the two rows above, so no corner is listed twice and texels (3, 2) to
    // (4, 3) stay clear.
    for (int y = 2; y <= 3; ++y) ring.push_back({2, y}), ring.push_back({5, y});
    ring.push_back({7, 5});  // a lone texel in the last row's corner
    // At alpha 0xC0 the ground shows through, so a pixel blended twice would differ from one
    // blended once.
    SmallPicture pic(ring, 0xC0F08020u);
    const VisibleRows rows = visibleRows(pic.s);
    const SDL_Rect whole{0, 0, 8, 6};
    // The lone texel stretches the part to columns 1 to 7 and rows 0 to 5: the widening is cut at
    // the right and bottom, and only column 0 falls away.
    const SDL_Rect part = visiblePart(rows, whole);

    struct Case {
        const char* what;
        double scale, angle, x0, y0;
        SDL_Color tint;
    };
    const Case cases[] = {
        {"upright, four times", 4, 0, 3, 5, {255, 255, 255, 255}},
        {"upright, 1.7 times across a pixel edge", 1.7, 0, 10.49, 3.51, {255, 255, 255, 255}},
        {"upright, 2.33 times, tinted", 2.33, 0, 7.25, 2.5, {200, 100, 50, 180}},
        {"turned 30 degrees", 5, 30, 20, 1, {255, 255, 255, 255}},
        {"turned 97 degrees, cut by the edge", 3.7, 97, 60, 10, {255, 255, 255, 128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Pixel centre -> texel: rotate back by angle, then shrink by scale.
        const double a = c.angle * M_PI / 180, k = 1 / c.scale;
        // The offsets make target point (x0, y0) land on texel corner (0, 0). For the first case u
        // = 0.25 * cx - 0.75, so pixel 3 gives 0.125, texel 0, and pixel 7 gives 1.125, texel 1.
        const Mapping map{k * std::cos(a),  k * std::sin(a),  -k * (std::cos(a) * c.x0 + std::sin(a) * c.y0),
                          -k * std::sin(a), k * std::cos(a), -k * (-std::sin(a) * c.x0 + std::cos(a) * c.y0)};
        SDL_Surface* viaWhole = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGB888);
        SDL_Surface* viaPart = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGB888);
        // Both targets need the same ground, which is also the colour that marks a pixel as not
        // drawn below.
        SDL_FillRect(viaWhole, nullptr, 0x00102030u);
        SDL_FillRect(viaPart, nullptr, 0x00102030u);
        const SDL_Rect clip{0, 0, 64, 48};
        drawPicture(viaWhole, clip, pic.s, whole, map, c.tint);
        // The same mapping serves both calls, since the part is given in the picture's own
        // coordinates; the rows go with this call only.
        drawPicture(viaPart, clip, pic.s, part, map, c.tint, &rows);
        int drawn = 0, differing = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                const Uint32 p = reinterpret_cast<Uint32*>(static_cast<Uint8*>(viaWhole->pixels) + y * viaWhole->pitch)[x];
                const Uint32 q = reinterpret_cast<Uint32*>(static_cast<Uint8*>(viaPart->pixels) + y * viaPart->pitch)[x];
                // RGB888 keeps no alpha, so the top byte is left out. Without the count of drawn
                // pixels, two empty drawings would pass as equal.
                if ((p & 0xFFFFFFu) != 0x102030u) ++drawn;
                if ((p & 0xFFFFFFu) != (q & 0xFFFFFFu)) ++differing;
            }
        EXPECT_GT(drawn, 20) << "pixels drawn";
        EXPECT_EQ(differing, 0);
        // The checks above are EXPECTs, which carry on after a failure, so both surfaces are still
        // freed.
        SDL_FreeSurface(viaWhole);
        SDL_FreeSurface(viaPart);
    }
}

}  // namespace
}  // namespace engine::raster
