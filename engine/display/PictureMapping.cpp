/*
 * Inverts a picture's placement, so that each output pixel can look up its texel, and finds the
 * whole texels involved.
 */
#include "display/PictureMapping.h"

#include <cmath>

namespace engine {

std::optional<PictureMapping> mapPicture(const Affine& m, const Box& b, const TexelFrame& f) {
    const double det = m.a * m.d - m.b * m.c;
    if (det == 0 || b.x1 <= b.x0 || b.y1 <= b.y0) return std::nullopt;
    // Pixel → local: the inverse of m; local → texel: the box stretched over the frame.
    const double ia = m.d / det, ib = -m.b / det, ic = -m.c / det, id = m.a / det;
    // The inverse's translation, which takes the pixel at (tx, ty) back to local (0, 0).
    const double itx = -(ia * m.tx + ic * m.ty), ity = -(ib * m.tx + id * m.ty);
    const double ku = f.w / (b.x1 - b.x0), kv = f.h / (b.y1 - b.y0);
    PictureMapping out;
    out.map = {ku * ia, ku * ic, ku * (itx - b.x0) + f.x, kv * ib, kv * id, kv * (ity - b.y0) + f.y};
    // Rounded outwards to keep partly covered texels: x 1.5 with width 3 covers texels 1 to 4, a
    // width of 4.
    out.src = {static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)),
               static_cast<int>(std::ceil(f.x + f.w)) - static_cast<int>(std::floor(f.x)),
               static_cast<int>(std::ceil(f.y + f.h)) - static_cast<int>(std::floor(f.y))};
    return out;
}

}  // namespace engine
