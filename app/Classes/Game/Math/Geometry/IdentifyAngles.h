#pragma once
// An angle of two rays from a marked vertex; the child names it acute, right or obtuse.
#include "Classes/Game/Math/Geometry/AnswerButtons.h"

#include <array>

namespace Classes::Game::Math::Geometry {

class IdentifyAngles : public AnswerButtons {
public:
    explicit IdentifyAngles(App& app);

    void start() override;

    // Turn of the second ray per kind (acute, right, obtuse), in degrees clockwise on screen:
    // acute and right open upward (negative), obtuse downward past the vertical.
    std::array<int, 3> rotations{};

protected:
    void createAngle();
    void createOptions();
};

}  // namespace Classes::Game::Math::Geometry
