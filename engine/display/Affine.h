#pragma once
// A 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
#include "display/Display.h"

#include <cmath>

namespace engine {

struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    Affine operator*(const Affine& o) const {  // this after o
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine inverse() const {
        double det = a * d - b * c;
        if (std::abs(det) < 1e-12) return {0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // The transform of one object in its parent: scale, then rotate, then move.
    static Affine of(const DisplayObject& o) {
        double r = o.rotation * M_PI / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        return {cs * o.xScale, sn * o.xScale, -sn * o.yScale, cs * o.yScale, o.x, o.y};
    }
    // From the object's local frame to the stage.
    static Affine toContent(const DisplayObject& o) {
        Affine m = of(o);
        for (const Group* p = o.parent(); p; p = p->parent()) m = of(*p) * m;
        return m;
    }
};

}  // namespace engine
