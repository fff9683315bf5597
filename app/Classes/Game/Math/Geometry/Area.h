#pragma once
// Four squares and rectangles; the child taps the one with the greatest or smallest area.
#include "Classes/Game/Math/Geometry/CompareShapes.h"
#include "Classes/Game/ActivityTable.h"

namespace Classes::Game::Math::Geometry {

class Area : public CompareShapes {
public:
    explicit Area(App& app) : CompareShapes(app, activityRow<Area>(), {"area", 33, "erea", 2, false}) {}
};

}  // namespace Classes::Game::Math::Geometry
