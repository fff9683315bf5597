/*
 * Builds black-outlined rectangles and polygons and puts them into the caller's group. A polygon's
 * vertices are first shifted so that the middle of their bounding box becomes the origin, and the
 * box around the turned points is then measured for the caller.
 */
#include "Classes/Game/Math/Geometry/Shapes.h"

#include <algorithm>
#include <cmath>

namespace Classes::Game::Math::Geometry {

std::shared_ptr<engine::Rect> outlinedRect(engine::Group* g, double cx, double cy, double w, double h,
                                           engine::Color fill) {
    auto r = engine::newRect(g, cx, cy, w, h, fill);
    r->stroke = engine::Color{0, 0, 0, 1};
    r->strokeWidth = 8;
    return r;
}

TurnedPolygon turnedPolygon(engine::Group* g, double cx, double cy, const std::vector<engine::Point>& vertices,
                            double turnDegrees, engine::Color fill) {
    // The start values lie far outside drawing coordinates, so the first vertex replaces them; the
    // list needs at least one vertex.
    double minx = 1e18, maxx = -1e18, miny = 1e18, maxy = -1e18;
    for (auto& v : vertices) {
        minx = std::min(minx, v.x), maxx = std::max(maxx, v.x);
        miny = std::min(miny, v.y), maxy = std::max(maxy, v.y);
    }
    const double mx = (minx + maxx) / 2, my = (miny + maxy) / 2;
    std::vector<engine::Point> pts;
    for (auto& v : vertices) pts.push_back({v.x - mx, v.y - my});
    auto poly = std::make_shared<engine::Polygon>(pts);
    poly->x = cx;
    poly->y = cy;
    poly->rotation = turnDegrees;
    poly->fill = fill;
    poly->stroke = engine::Color{0, 0, 0, 1};
    poly->strokeWidth = 5;
    g->insert(poly);

    // The turn is repeated here on the points: a 100 by 50 box turned 90 degrees gives cw 50 and
    // ch 100, outline width not counted.
    const double r = turnDegrees * M_PI / 180, cs = std::cos(r), sn = std::sin(r);
    double tx0 = 1e18, tx1 = -1e18, ty0 = 1e18, ty1 = -1e18;
    for (auto& p : pts) {
        double x = cs * p.x - sn * p.y, y = sn * p.x + cs * p.y;
        tx0 = std::min(tx0, x), tx1 = std::max(tx1, x);
        ty0 = std::min(ty0, y), ty1 = std::max(ty1, y);
    }
    return {poly, tx1 - tx0, ty1 - ty0};
}

}  // namespace Classes::Game::Math::Geometry
