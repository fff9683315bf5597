#include "display/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::raster {

namespace {

// x / 255 rounded down, exact for 0 <= x <= 255 * 255.
inline uint32_t div255(uint32_t x) { return (x * 0x8081u) >> 23; }

constexpr int kShift = 16;  // fixed-point bits of the stepped texture coordinates
constexpr double kOne = 1 << kShift;

// x / 255 rounded down in both 16-bit lanes of x, each lane at most 255 * 255.
inline uint32_t div255x2(uint32_t x) { return ((x + ((x >> 8) & 0x00FF00FFu) + 0x00010001u) >> 8) & 0x00FF00FFu; }

inline Uint32 texelAt(const Uint8* __restrict texels, int pitch, int64_t u, int64_t v) {
    return reinterpret_cast<const Uint32*>(texels + (v >> kShift) * pitch)[u >> kShift];
}

// s (colour already scaled by its alpha sa, alpha byte ignored) over d: s + d * (255 - sa) / 255.
inline Uint32 over(uint32_t srb, uint32_t sag, uint32_t sa, Uint32 d) {
    const uint32_t keep = 255 - sa;
    const uint32_t rb = srb + div255x2((d & 0x00FF00FFu) * keep);
    const uint32_t ag = sag + div255x2(((d >> 8) & 0x00FF00FFu) * keep);
    return rb | (ag << 8);
}

// A span of an untinted, fully opaque piece: clear texels skip, opaque ones copy.
void spanPlain(Uint32* __restrict out, int n, const Uint8* __restrict texels, int pitch, int64_t u, int64_t v,
               int64_t du, int64_t dv) {
    for (; n > 0; --n, ++out, u += du, v += dv) {
        const Uint32 s = texelAt(texels, pitch, u, v);
        const uint32_t sa = s >> 24;
        if (sa == 0) continue;
        if (sa == 255) {
            *out = s;
            continue;
        }
        const uint32_t srb = div255x2((s & 0x00FF00FFu) * sa);
        const uint32_t sag = div255x2((((s >> 8) & 0xFFu) | 0x00FF0000u) * sa);
        *out = over(srb, sag, sa, *out);
    }
}

// A span of a tinted or partly transparent piece.
void spanTinted(Uint32* __restrict out, int n, const Uint8* __restrict texels, int pitch, int64_t u, int64_t v,
                int64_t du, int64_t dv, uint32_t tr, uint32_t tg, uint32_t tb, uint32_t ta, bool white) {
    for (; n > 0; --n, ++out, u += du, v += dv) {
        const Uint32 s = texelAt(texels, pitch, u, v);
        if (s < 0x01000000u) continue;  // clear texel
        const uint32_t sa = div255((s >> 24) * ta);
        if (sa == 0) continue;
        uint32_t rb = s & 0x00FF00FFu, g = (s >> 8) & 0xFFu;
        if (!white) {
            rb = (div255((rb >> 16) * tr) << 16) | div255((rb & 0xFFu) * tb);
            g = div255(g * tg);
        }
        if (sa == 255) {
            *out = 0xFF000000u | rb | (g << 8);
            continue;
        }
        *out = over(div255x2(rb * sa), div255x2((g | 0x00FF0000u) * sa), sa, *out);
    }
}

// The range of x (real) where lo <= a * x + b < hi, narrowed into [x0, x1].
void narrow(double a, double b, double lo, double hi, double& x0, double& x1) {
    if (a == 0) {
        if (b < lo || b >= hi) x1 = x0 - 1;
        return;
    }
    double p = (lo - b) / a, q = (hi - b) / a;
    if (a < 0) std::swap(p, q);
    x0 = std::max(x0, p);
    x1 = std::min(x1, q);
}

}  // namespace

VisibleRows visibleRows(const SDL_Surface* picture) {
    VisibleRows rows;
    rows.columns.reserve(static_cast<size_t>(picture->h));
    for (int y = 0; y < picture->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
        int first = 0, last = picture->w - 1;
        while (first <= last && row[first] < 0x01000000u) ++first;
        while (last >= first && row[last] < 0x01000000u) --last;
        rows.columns.emplace_back(first, last);
    }
    return rows;
}

SDL_Rect visiblePart(const VisibleRows& rows, const SDL_Rect& src) {
    const int rowCount = static_cast<int>(rows.columns.size());
    const int y0 = std::max(src.y, 0), y1 = std::min(src.y + src.h, rowCount);
    const int srcRight = src.x + src.w - 1;
    int top = -1, bottom = -1, left = srcRight + 1, right = src.x - 1;
    for (int y = y0; y < y1; ++y) {
        const int first = std::max(rows.columns[static_cast<size_t>(y)].first, src.x);
        const int last = std::min(rows.columns[static_cast<size_t>(y)].second, srcRight);
        if (first > last) continue;
        if (top < 0) top = y;
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (top < 0) return SDL_Rect{src.x, src.y, 0, 0};
    top = std::max(top - 1, src.y), bottom = std::min(bottom + 1, src.y + src.h - 1);
    left = std::max(left - 1, src.x), right = std::min(right + 1, srcRight);
    return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

bool drawable(const SDL_Surface* target) {
    if (!target || !target->pixels || !target->format) return false;
    const Uint32 f = target->format->format;
    return f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888;
}

void drawPicture(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* picture, const SDL_Rect& src,
                 const Mapping& map, SDL_Color tint, const VisibleRows* rows) {
    if (tint.a == 0 || src.w <= 0 || src.h <= 0) return;
    SDL_Rect area{0, 0, target->w, target->h};
    if (!SDL_IntersectRect(&area, &clip, &area)) return;
    const double uLo = src.x, uHi = src.x + src.w, vLo = src.y, vHi = src.y + src.h;
    const uint32_t tr = tint.r, tg = tint.g, tb = tint.b, ta = tint.a;
    const bool white = tr == 255 && tg == 255 && tb == 255;
    const auto* texels = static_cast<const Uint8*>(picture->pixels);
    const int texPitch = picture->pitch;
    const int64_t du = std::llround(map.ux * kOne), dv = std::llround(map.vx * kOne);
    for (int y = area.y; y < area.y + area.h; ++y) {
        const double cy = y + 0.5;
        // Where along this row the pixel centres map inside the source rectangle.
        double x0 = area.x + 0.5, x1 = area.x + area.w - 0.5;
        const double ub = map.uy * cy + map.u0, vb = map.vy * cy + map.v0;
        narrow(map.ux, ub, uLo, uHi, x0, x1);
        narrow(map.vx, vb, vLo, vHi, x0, x1);
        if (x0 > x1) continue;
        if (rows && map.vx == 0) {
            // The whole row samples one texel row: only its visible columns, widened by one on
            // each side so that no pixel whose stepped coordinate rounds onto them is lost.
            const int64_t texelRow = std::llround(vb * kOne) >> kShift;
            if (texelRow < src.y || texelRow >= src.y + src.h || texelRow >= static_cast<int64_t>(rows->columns.size()))
                continue;
            const auto [first, last] = rows->columns[static_cast<size_t>(texelRow)];
            if (first > last) continue;
            narrow(map.ux, ub, std::max(uLo, first - 1.0), std::min(uHi, last + 2.0), x0, x1);
            if (x0 > x1) continue;
        }
        int xa = static_cast<int>(std::ceil(x0 - 0.5)), xb = static_cast<int>(std::floor(x1 - 0.5));
        xa = std::max(xa, area.x), xb = std::min(xb, area.x + area.w - 1);
        // The stepped coordinates at both ends of the span must land inside the source; the
        // mapping is linear, so then every pixel between does too.
        auto fixedAt = [&](int x, int64_t& u, int64_t& v) {
            u = std::llround((map.ux * (x + 0.5) + ub) * kOne);
            v = std::llround((map.vx * (x + 0.5) + vb) * kOne);
        };
        auto inside = [&](int64_t u, int64_t v) {
            return (u >> kShift) >= src.x && (u >> kShift) < src.x + src.w && (v >> kShift) >= src.y &&
                   (v >> kShift) < src.y + src.h;
        };
        int64_t u = 0, v = 0, ue = 0, ve = 0;
        while (xa <= xb) {
            fixedAt(xa, u, v);
            if (inside(u, v)) break;
            ++xa;
        }
        if (xa > xb) continue;
        while (xb > xa) {
            ue = u + du * (xb - xa), ve = v + dv * (xb - xa);
            if (inside(ue, ve)) break;
            --xb;
        }
        Uint32* __restrict out =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch) + xa;
        const int n = xb - xa + 1;
        if (white && ta == 255)
            spanPlain(out, n, texels, texPitch, u, v, du, dv);
        else
            spanTinted(out, n, texels, texPitch, u, v, du, dv, tr, tg, tb, ta, white);
    }
}

}  // namespace engine::raster
