#pragma once
// The area of a square with a side of 1 to 10 centimetres.
#include "Classes/Game/Math/Geometry/OneShape.h"

namespace Classes::Game::Math::Geometry {

class AreaInSquareCentimetresTwo : public BoxShape {
public:
    explicit AreaInSquareCentimetresTwo(App& app);

protected:
    void drawNumbers() override;
};

}  // namespace Classes::Game::Math::Geometry
