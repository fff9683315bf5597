#pragma once
// Drawing the geometry shapes: outlined rectangles, and polygons from a vertex list placed by
// the centre of their bounding box and turned clockwise about it.
#include "engine/display/Display.h"

#include <memory>
#include <vector>

namespace Classes::Game::Math::Geometry {

std::shared_ptr<engine::Rect> outlinedRect(engine::Group* g, double cx, double cy, double w, double h,
                                           engine::Color fill);

struct TurnedPolygon {
    std::shared_ptr<engine::Polygon> shape;
    double cw = 0, ch = 0;  // the turned polygon's on-screen bounding box
};

TurnedPolygon turnedPolygon(engine::Group* g, double cx, double cy, const std::vector<engine::Point>& vertices,
                            double turnDegrees, engine::Color fill);

}  // namespace Classes::Game::Math::Geometry
