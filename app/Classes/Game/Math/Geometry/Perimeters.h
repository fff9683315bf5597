#pragma once
// Four squares, rectangles, triangles and pentagons; the child taps the one with the greatest
// or smallest perimeter.
#include "Classes/Game/Math/Geometry/CompareShapes.h"
#include "Classes/Game/ActivityTable.h"

namespace Classes::Game::Math::Geometry {

class Perimeters : public CompareShapes {
public:
    explicit Perimeters(App& app)
        : CompareShapes(app, activityRow<Perimeters>(), {"perimeter", 37, "perimeter", 4, true}) {}
};

}  // namespace Classes::Game::Math::Geometry
