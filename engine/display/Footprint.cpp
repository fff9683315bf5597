/*
 * Works out, for one leaf, the rectangle of output pixels it may touch and a 64-bit hash of its
 * look. pixelBox takes a box in local units, pads it, carries it through the transform with
 * cornersThrough and rounds outwards. lookDigest and maskDigest feed values in a fixed order into
 * a Digest that lives for one call, and a mask's digest can be passed on as the maskKey of a leaf.
 * Nothing is kept between calls.
 */
#include "display/Footprint.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

// FNV-1a over the bytes of the values added.
class Digest {
public:
    // Hashes the raw bytes of the value, so 0.0 and -0.0 differ although they compare equal. Types
    // whose bytes do not stand for their value, such as strings, need the overloads below.
    template <class T>
    void add(const T& v) {
        bytes(&v, sizeof v);
    }
    void add(const std::string& s) {
        // The length goes first so that neighbouring strings cannot run together: "ab" then "c"
        // differs from "a" then "bc".
        add(s.size());
        bytes(s.data(), s.size());
    }
    void add(const Color& c) {
        add(c.r), add(c.g), add(c.b), add(c.a);
    }
    void add(const std::optional<Color>& c) {
        // The flag keeps "no colour" apart from every real colour, and an empty optional's unset
        // storage is never read.
        add(c.has_value());
        if (c) add(*c);
    }
    uint64_t value() const { return h_; }

private:
    void bytes(const void* p, size_t n) {
        for (size_t i = 0; i < n; ++i) h_ = (h_ ^ static_cast<const unsigned char*>(p)[i]) * 1099511628211ull;
    }
    uint64_t h_ = 1469598103934665603ull;
};

}  // namespace

// Anchors are fractions of the size: a width of 100 with anchorX 0.5 spans -50 to 50, which puts
// the anchor point at the local origin.
Box boxOf(const DisplayObject& o) {
    double w = o.width(), h = o.height();
    double x0 = -o.anchorX * w, y0 = -o.anchorY * h;
    return {x0, y0, x0 + w, y0 + h};
}

Box cornersThrough(const Affine& m, const Box& b) {
    double minx = 1e300, miny = 1e300, maxx = -1e300, maxy = -1e300;
    // Any corner can become the extreme one under rotation, so all four are carried through: a 10
    // by 4 box turned a quarter comes out 4 by 10.
    for (Point corner : {Point{b.x0, b.y0}, Point{b.x1, b.y0}, Point{b.x1, b.y1}, Point{b.x0, b.y1}}) {
        Point q = m.apply(corner.x, corner.y);
        minx = std::min(minx, q.x), maxx = std::max(maxx, q.x);
        miny = std::min(miny, q.y), maxy = std::max(maxy, q.y);
    }
    return {minx, miny, maxx, maxy};
}

SDL_Rect pixelBox(const DisplayObject& o, const Affine& m, const FontCache::Rendered* text, double sx) {
    Box b{0, 0, 0, 0};
    double margin = 0;
    if (o.kind() == DisplayObject::Kind::Polygon || o.kind() == DisplayObject::Kind::Line) {
        // Both kinds are read as Polygon, so a Line leaf must be a Polygon object too.
        const auto& pts = static_cast<const Polygon&>(o).points;
        // Starting from the first point keeps the local origin out of the box unless the shape
        // reaches it. Without points the box stays empty at the origin.
        if (!pts.empty()) b = {pts[0].x, pts[0].y, pts[0].x, pts[0].y};
        for (const Point& q : pts) b = {std::min(b.x0, q.x), std::min(b.y0, q.y), std::max(b.x1, q.x), std::max(b.y1, q.y)};
        // Two stroke widths equal the four half-widths that strokeBand allows a mitre to reach, so
        // a stroke of 3 pads by 6. Changing kMiterLimit there means changing this factor.
        margin = std::max(o.strokeWidth, 1.0) * 2;
    } else {
        b = boxOf(o);
        if (o.stroke && o.strokeWidth > 0) margin = o.strokeWidth * 2;
        if (text) {
            // The rendered text is measured in pixels, hence the division by sx, which must not be
            // zero: offset 10 and width 150 at sx 2 reach 80 units right of b.x0.
            b.x1 = std::max(b.x1, b.x0 + (text->offsetX + text->width) / sx);
            if (static_cast<const Text&>(o).emboss) margin = 1;
        }
    }
    b = {b.x0 - margin, b.y0 - margin, b.x1 + margin, b.y1 + margin};
    const Box out = cornersThrough(m, b);
    // An edge at 10.3 becomes 8 and one at 20.6 becomes 23, giving a width of 15. The clamp keeps
    // huge coordinates within int, and the later subtraction too.
    constexpr double kSpill = 2;
    auto lo = [](double v) { return static_cast<int>(std::clamp(std::floor(v - kSpill), -1e6, 1e6)); };
    auto hi = [](double v) { return static_cast<int>(std::clamp(std::ceil(v + kSpill), -1e6, 1e6)); };
    SDL_Rect r{lo(out.x0), lo(out.y0), 0, 0};
    r.w = hi(out.x1) - r.x;
    r.h = hi(out.y1) - r.y;
    return r;
}

uint64_t lookDigest(const DisplayObject& o, const Affine& m, double alpha, const std::optional<SDL_Rect>& clip,
                    uint64_t maskKey) {
    Digest d;
    d.add(o.kind());
    d.add(m.a), d.add(m.b), d.add(m.c), d.add(m.d), d.add(m.tx), d.add(m.ty);
    d.add(alpha);
    d.add(o.anchorX), d.add(o.anchorY);
    d.add(o.fill), d.add(o.stroke), d.add(o.strokeWidth), d.add(o.tint);
    d.add(clip.has_value());
    if (clip) d.add(clip->x), d.add(clip->y), d.add(clip->w), d.add(clip->h);
    // Zero stands for no mask and adds nothing.
    if (maskKey) d.add(maskKey);
    switch (o.kind()) {
        case DisplayObject::Kind::Rect: {
            const auto& r = static_cast<const Rect&>(o);
            d.add(r.w), d.add(r.h), d.add(r.cornerRadius);
            break;
        }
        case DisplayObject::Kind::Circle: d.add(static_cast<const Circle&>(o).radius); break;
        case DisplayObject::Kind::Polygon:
        case DisplayObject::Kind::Line:
            // No point count is needed, since the points are the last values added.
            for (const Point& q : static_cast<const Polygon&>(o).points) d.add(q.x), d.add(q.y);
            break;
        case DisplayObject::Kind::Image: {
            const auto& img = static_cast<const Image&>(o);
            d.add(img.path), d.add(img.w), d.add(img.h);
            d.add(img.frameRect.has_value());
            if (img.frameRect) d.add(*img.frameRect);
            break;
        }
        case DisplayObject::Kind::Text: {
            const auto& t = static_cast<const Text&>(o);
            d.add(t.text), d.add(t.font), d.add(t.size), d.add(t.wrapWidth), d.add(t.align), d.add(t.emboss);
            d.add(t.measuredW), d.add(t.measuredH);
            break;
        }
        default: break;
    }
    return d.value();
}

uint64_t maskDigest(const Mask& mask, const Affine& m, uint64_t outer) {
    Digest d;
    // Starting from outer chains the masks: a change in an outer mask alters the digest of each
    // mask nested in it.
    d.add(outer);
    d.add(mask.path);
    d.add(m.a), d.add(m.b), d.add(m.c), d.add(m.d), d.add(m.tx), d.add(m.ty);
    return d.value();
}

}  // namespace engine
