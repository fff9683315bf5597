#pragma once
// Four squares, rectangles, triangles and pentagons; the child taps the one with the greatest
// or smallest perimeter.
#include "Classes/Game/Math/Geometry/CompareShapes.h"

namespace Classes::Game::Math::Geometry {

class Perimeters : public CompareShapes {
public:
    explicit Perimeters(App& app)
        : CompareShapes(app, "newPerimeters", "QVG3-A18-Perimeters", {"perimeter", 37, "perimeter", 4, true}) {}
};

}  // namespace Classes::Game::Math::Geometry
