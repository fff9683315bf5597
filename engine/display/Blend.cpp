/*
 * Draws a 32-bit picture with alpha onto a surface that holds red and blue the other way round.
 * swappedPair tells whether two formats fit, runsOf scans the picture once, and overSwapped then
 * walks those runs for each draw. Runs hold positions, not colours, so they stay valid only while
 * the picture's size and alpha stay the same.
 */
#include "display/Blend.h"

#include <cstdint>

namespace engine::blend {

bool swappedPair(const SDL_PixelFormat& src, const SDL_PixelFormat& dst) {
    return src.BytesPerPixel == 4 && dst.BytesPerPixel == 4 && src.Amask == 0xff000000u && src.Rmask == dst.Bmask &&
           src.Bmask == dst.Rmask && src.Gmask == dst.Gmask && src.Gmask == 0x0000ff00u &&
           ((src.Rmask == 0x00ff0000u && src.Bmask == 0x000000ffu) || (src.Rmask == 0x000000ffu && src.Bmask == 0x00ff0000u));
}

// Alphas 0, 255, 255, 90, 0 in a row give the runs {1, 2, opaque} and {3, 1, soft}. A wholly clear
// row adds none, so its start equals the next row's.
Runs runsOf(const SDL_Surface* picture) {
    Runs out;
    out.rowStart.reserve(static_cast<size_t>(picture->h) + 1);
    for (int y = 0; y < picture->h; ++y) {
        out.rowStart.push_back(out.runs.size());
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch);
        int x = 0;
        while (x < picture->w) {
            const uint32_t a = row[x] >> 24;
            if (a == 0) {
                ++x;
                continue;
            }
            const bool opaque = a == 255;
            int end = x + 1;
            while (end < picture->w) {
                const uint32_t b = row[end] >> 24;
                if (b == 0 || (b == 255) != opaque) break;
                ++end;
            }
            out.runs.push_back({x, end - x, opaque});
            x = end;
        }
    }
    // Closes the last row: overSwapped reads rowStart[row + 1] for it too.
    out.rowStart.push_back(out.runs.size());
    return out;
}

namespace {

// Red and blue change places; green stays.
inline uint32_t swapped(uint32_t s) {
    const uint32_t rb = s & 0x00ff00ffu;
    return ((rb << 16) | (rb >> 16)) | (s & 0x0000ff00u);
}

void copyOpaque(const uint32_t* __restrict from, uint32_t* __restrict to, int n) {
    // swapped drops the alpha byte, so full alpha is put back here.
    for (int i = 0; i < n; ++i) to[i] = swapped(from[i]) | 0xff000000u;
}

void blendSoft(const uint32_t* __restrict from, uint32_t* __restrict to, int n) {
    for (int i = 0; i < n; ++i) {
        const uint32_t s = from[i], a = s >> 24, d = to[i];
        const uint32_t srb = swapped(s) & 0x00ff00ffu, drb = d & 0x00ff00ffu;
        const uint32_t rb = (drb + (((srb - drb) * a) >> 8)) & 0x00ff00ffu;
        const uint32_t sg = s & 0x0000ff00u, dg = d & 0x0000ff00u;
        // Green 200 over 100 at alpha 128 gives 100 + (100 * 128 >> 8) = 150. The shift divides by
        // 256, so alpha 255 would turn 255 over 0 into 254; opaque runs avoid that through
        // copyOpaque.
        const uint32_t g = (dg + (((sg - dg) * a) >> 8)) & 0x0000ff00u;
        const uint32_t alpha = a + (((d >> 24) * (a ^ 0xffu)) >> 8);
        to[i] = rb | g | (alpha << 24);
    }
}

}  // namespace

void overSwapped(const SDL_Surface* picture, const Runs& runs, SDL_Surface* dst, int x, int y) {
    for (int row = 0; row < picture->h; ++row) {
        const auto* from =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture->pixels) + row * picture->pitch);
        // pitch counts bytes, so the row is found before the cast; x counts pixels, so it is added
        // after. Nothing is clipped.
        auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + (y + row) * dst->pitch) + x;
        for (size_t i = runs.rowStart[row]; i < runs.rowStart[row + 1]; ++i) {
            const Runs::Run& r = runs.runs[i];
            if (r.opaque)
                copyOpaque(from + r.x, to + r.x, r.n);
            else
                blendSoft(from + r.x, to + r.x, r.n);
        }
    }
}

}  // namespace engine::blend
