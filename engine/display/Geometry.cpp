/*
 * Builds outlines as point lists and cuts them into triangles. roundedRect and ellipse produce
 * outlines; triangulate returns indices into the outline it was given, while strokeBand returns
 * finished points. Both first drop repeated neighbours, because an edge of no length has no
 * direction and gives no turn. All functions work on their arguments alone and share no state.
 */
#include "display/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine::geometry {

namespace {

// Twice the signed area of the triangle o, a, b: (0,0), (1,0), (0,1) gives 1, and swapping the
// last two gives -1. Zero means the three lie on one line.
double cross(const Point& o, const Point& a, const Point& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, positive for counter-clockwise with y up, which looks clockwise on a screen with y
// down. The modulo adds the closing edge.
double signedArea(const Outline& p) {
    double s = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Point& a = p[i];
        const Point& b = p[(i + 1) % n];
        s += a.x * b.y - b.x * a.y;
    }
    return s / 2;
}

bool samePoint(const Point& a, const Point& b) { return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9; }

// Inclusive of the edges: a vertex touching the diagonal of an ear makes the ear unsafe.
bool inTriangle(const Point& p, const Point& a, const Point& b, const Point& c) {
    // The point is outside only if it lies left of one edge and right of another, so the test
    // works for either winding.
    double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    bool hasNeg = d1 < 0 || d2 < 0 || d3 < 0;
    bool hasPos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(hasNeg && hasPos);
}

// A vector too short to have a direction comes back as zero instead of being divided by almost
// nothing; strokeBand tests for that.
Point unit(double x, double y) {
    double len = std::hypot(x, y);
    return len > 1e-12 ? Point{x / len, y / len} : Point{0, 0};
}

}  // namespace

Outline roundedRect(double x0, double y0, double x1, double y1, double radius, int cornerSegments) {
    // A 100 by 40 box with radius 50 gets radius 20. The box must have x0 <= x1 and y0 <= y1,
    // since std::clamp needs its upper bound not below the lower.
    double r = std::clamp(radius, 0.0, std::min(x1 - x0, y1 - y0) / 2);
    if (r <= 0 || cornerSegments < 1) return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    Outline out;
    out.reserve(4 * (cornerSegments + 1));
    // The order of centres must match the start angles below: corner 0 runs from the top edge to
    // the right edge, and each later corner starts a quarter turn further on.
    const Point centres[4] = {{x1 - r, y0 + r}, {x1 - r, y1 - r}, {x0 + r, y1 - r}, {x0 + r, y0 + r}};
    for (int corner = 0; corner < 4; ++corner) {
        double start = -M_PI / 2 + corner * M_PI / 2;  // top-right corner starts at the top
        // Both ends of the arc are included, so the straight sides arise between one corner's last
        // point and the next one's first. When the radius is half a side, those two points
        // coincide.
        for (int i = 0; i <= cornerSegments; ++i) {
            double t = start + (M_PI / 2) * i / cornerSegments;
            out.push_back({centres[corner].x + r * std::cos(t), centres[corner].y + r * std::sin(t)});
        }
    }
    return out;
}

Outline ellipse(double cx, double cy, double rx, double ry, int segments) {
    segments = std::max(segments, 3);
    Outline out;
    out.reserve(segments);
    // Stops one step before the full turn, so the first point is not repeated at the end.
    for (int i = 0; i < segments; ++i) {
        double t = 2 * M_PI * i / segments;
        out.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
    return out;
}

int circleSegments(double radiusPixels) {
    // Written as a negation so that NaN lands here too.
    if (!(radiusPixels > 0)) return 12;
    // The gap between arc and chord is r·π²/(2n²); keep it near an eighth of a pixel.
    int n = static_cast<int>(std::ceil(M_PI * std::sqrt(4 * radiusPixels)));
    return std::clamp(n, 12, 256);
}

Outline withoutDuplicates(const Outline& pts, bool closed) {
    Outline out;
    out.reserve(pts.size());
    // Compares with the last point kept, not the previous input, so a long run of tiny steps still
    // leaves points once they add up.
    for (const Point& p : pts)
        if (out.empty() || !samePoint(out.back(), p)) out.push_back(p);
    if (closed)
        while (out.size() > 1 && samePoint(out.front(), out.back())) out.pop_back();
    return out;
}

// Cuts ears off idx, the list of corners still left, so a square gives two triangles. Points
// skipped as repeats stay in poly, and the indices returned still count them.
std::vector<int> triangulate(const Outline& poly) {
    std::vector<int> tris;
    const size_t n = poly.size();
    if (n < 3) return tris;
    std::vector<int> idx;
    idx.reserve(n);
    for (size_t i = 0; i < n; ++i)
        if (idx.empty() || !samePoint(poly[idx.back()], poly[i])) idx.push_back(static_cast<int>(i));
    while (idx.size() > 1 && samePoint(poly[idx.front()], poly[idx.back()])) idx.pop_back();
    if (idx.size() < 3) return tris;
    // Work counter-clockwise (in the maths sense) so that a convex corner has a positive turn.
    Outline ordered;
    for (int i : idx) ordered.push_back(poly[i]);
    // Turns round the indices and not the points, so the result refers to poly whichever way it
    // was wound.
    if (signedArea(ordered) < 0) std::reverse(idx.begin(), idx.end());

    tris.reserve(3 * (idx.size() - 2));
    while (idx.size() > 3) {
        const size_t m = idx.size();
        bool clipped = false;
        for (size_t i = 0; i < m && !clipped; ++i) {
            int a = idx[(i + m - 1) % m], b = idx[i], c = idx[(i + 1) % m];
            const Point &pa = poly[a], &pb = poly[b], &pc = poly[c];
            if (cross(pa, pb, pc) <= 1e-12) continue;  // reflex or flat: not an ear
            bool empty = true;
            for (size_t k = 0; k < m && empty; ++k) {
                int v = idx[k];
                if (v == a || v == b || v == c) continue;
                const Point& pv = poly[v];
                // Another corner at the same place as one of the ear's, where the outline touches
                // itself, would count as inside and block the ear for good.
                if (samePoint(pv, pa) || samePoint(pv, pb) || samePoint(pv, pc)) continue;
                if (inTriangle(pv, pa, pb, pc)) empty = false;
            }
            if (!empty) continue;
            tris.insert(tris.end(), {a, b, c});
            // Removing a corner changes the turn at both neighbours and makes m stale, so the scan
            // ends here and starts afresh.
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (clipped) continue;
        // No ear: the outline is flat somewhere or crosses itself. Drop a flat corner if there
        // is one, else cut the most convex corner anyway so the loop always ends.
        size_t best = 0;
        double bestTurn = -1e300;
        bool dropped = false;
        for (size_t i = 0; i < m; ++i) {
            double turn = cross(poly[idx[(i + m - 1) % m]], poly[idx[i]], poly[idx[(i + 1) % m]]);
            if (std::abs(turn) <= 1e-12) {
                idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
                dropped = true;
                break;
            }
            if (turn > bestTurn) bestTurn = turn, best = i;
        }
        if (dropped) continue;
        tris.insert(tris.end(), {idx[(best + m - 1) % m], idx[best], idx[(best + 1) % m]});
        idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(best));
    }
    // The last three corners may lie on one line; a triangle without area is left out.
    if (cross(poly[idx[0]], poly[idx[1]], poly[idx[2]]) != 0) tris.insert(tris.end(), {idx[0], idx[1], idx[2]});
    return tris;
}

// Finds one offset per point and mirrors it for the other side. Neighbouring segments use the same
// offset at their shared point, so the band has no gaps at the joins.
std::vector<Point> strokeBand(const Outline& input, bool closed, double width) {
    std::vector<Point> out;
    Outline pts = withoutDuplicates(input, closed);
    const size_t n = pts.size();
    if (n < 2 || !(width > 0)) return out;
    // Closing a two-point outline would lay the same segment down twice.
    if (n == 2) closed = false;
    const double hw = width / 2;
    constexpr double kMiterLimit = 4;  // the mitre never reaches further than this many half-widths

    std::vector<Point> offset(n);
    for (size_t i = 0; i < n; ++i) {
        bool end = !closed && (i == 0 || i == n - 1);
        if (end) {
            // An open end has one neighbour, so the band is cut square exactly at the point:
            // direction (1,0) and width 4 give the offset (0,2).
            const Point& a = pts[i == 0 ? 0 : n - 2];
            const Point& b = pts[i == 0 ? 1 : n - 1];
            Point d = unit(b.x - a.x, b.y - a.y);
            offset[i] = {-d.y * hw, d.x * hw};
            continue;
        }
        const Point& prev = pts[(i + n - 1) % n];
        const Point& cur = pts[i];
        const Point& next = pts[(i + 1) % n];
        Point d0 = unit(cur.x - prev.x, cur.y - prev.y), d1 = unit(next.x - cur.x, next.y - cur.y);
        Point n0{-d0.y, d0.x}, n1{-d1.y, d1.x};
        Point m = unit(n0.x + n1.x, n0.y + n1.y);
        if (m.x == 0 && m.y == 0) m = n1;  // the outline doubles back on itself
        // dot is the cosine of half the turn. For a right angle it is 0.707, which stretches a
        // half-width of 2 to 2.83; the floor of 1/4 stops sharper turns at 8. pixelBox relies on
        // this limit for its margin.
        double dot = m.x * n1.x + m.y * n1.y;
        double len = hw / std::max(dot, 1 / kMiterLimit);
        offset[i] = {m.x * len, m.y * len};
    }
    const size_t segments = closed ? n : n - 1;
    out.reserve(segments * 6);
    for (size_t i = 0; i < segments; ++i) {
        // The wrap to point 0 happens only for a closed outline, as an open one has one segment
        // fewer.
        size_t j = (i + 1) % n;
        Point li{pts[i].x + offset[i].x, pts[i].y + offset[i].y}, ri{pts[i].x - offset[i].x, pts[i].y - offset[i].y};
        Point lj{pts[j].x + offset[j].x, pts[j].y + offset[j].y}, rj{pts[j].x - offset[j].x, pts[j].y - offset[j].y};
        out.insert(out.end(), {li, ri, rj, li, rj, lj});
    }
    return out;
}

}  // namespace engine::geometry
