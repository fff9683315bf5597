/*
 * Sets up the square's area question: one side is drawn and the second is copied from it, so that
 * BoxShape writes the same number on all four sides.
 */
#include "Classes/Game/Math/Geometry/AreaInSquareCentimetresTwo.h"
#include "Classes/Game/ActivityTable.h"

#include "App.h"

namespace Classes::Game::Math::Geometry {

AreaInSquareCentimetresTwo::AreaInSquareCentimetresTwo(App& app)
    : BoxShape(app, activityRow<AreaInSquareCentimetresTwo>(),
               {"What is the area of the shape?", 45, 0.18, "areaShape", " sq cm", 35, 3},
               {200, 200, 0.475, 170, 140}) {}

void AreaInSquareCentimetresTwo::drawNumbers() {
    do {
        // A side of 10 gives 100 and passes; 11 gives 121 and is redrawn.
        firstNum = app_.randomInt(1, 100);
    } while (firstNum * firstNum > 100);
    secondNum = firstNum;
    answer = firstNum * firstNum;
}

}  // namespace Classes::Game::Math::Geometry
