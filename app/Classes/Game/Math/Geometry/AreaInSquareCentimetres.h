#pragma once
// The area of a rectangle with two different whole-centimetre sides.
#include "Classes/Game/Math/Geometry/OneShape.h"

namespace Classes::Game::Math::Geometry {

class AreaInSquareCentimetres : public BoxShape {
public:
    explicit AreaInSquareCentimetres(App& app);

protected:
    void drawNumbers() override;
};

}  // namespace Classes::Game::Math::Geometry
