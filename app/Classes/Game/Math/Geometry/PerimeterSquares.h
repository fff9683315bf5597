#pragma once
// The perimeter of a square with a side of 1 to 25 centimetres.
#include "Classes/Game/Math/Geometry/OneShape.h"

namespace Classes::Game::Math::Geometry {

class PerimeterSquares : public BoxShape {
public:
    explicit PerimeterSquares(App& app);

protected:
    void drawNumbers() override;
};

}  // namespace Classes::Game::Math::Geometry
