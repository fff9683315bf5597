#pragma once
// The perimeter of a triangle or a pentagon, in centimetres or metres.
#include "Classes/Game/Math/Geometry/OneShape.h"

namespace Classes::Game::Math::Geometry {

class PerimeterIrregularShapes : public OneShape {
public:
    explicit PerimeterIrregularShapes(App& app);

    static constexpr const char* unit[2] = {"cm", "m"};
    int randomNumber = 1;  // 1 triangle, 2 pentagon
    int unitNum = 1;

protected:
    void drawNumbers() override;
    void createShape() override;
    std::string buttonSuffix() const override { return std::string(" ") + unit[unitNum - 1]; }
};

}  // namespace Classes::Game::Math::Geometry
