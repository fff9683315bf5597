#pragma once
// The perimeter of a rectangle (its sides may be equal).
#include "Classes/Game/Math/Geometry/OneShape.h"

namespace Classes::Game::Math::Geometry {

class PerimeterRectangles : public BoxShape {
public:
    explicit PerimeterRectangles(App& app);

protected:
    void drawNumbers() override;
};

}  // namespace Classes::Game::Math::Geometry
