#include "Classes/Game/Math/Geometry/AreaInSquareCentimetres.h"
#include "Classes/Game/ActivityTable.h"

#include "App.h"

namespace Classes::Game::Math::Geometry {

AreaInSquareCentimetres::AreaInSquareCentimetres(App& app)
    : BoxShape(app, activityRow<AreaInSquareCentimetres>(),
               {"What is the area of the shape?", 45, 0.18, "areaShape", " sq cm", 35, 3},
               {350, 200, 0.47, 245, 140}) {}

void AreaInSquareCentimetres::drawNumbers() {
    // Both sides drawn together until they hold, so every valid pair is equally likely.
    do {
        firstNum = app_.randomInt(1, 100);
        secondNum = app_.randomInt(1, 100);
    } while (!(firstNum < secondNum && firstNum * secondNum <= 100));
    answer = firstNum * secondNum;
}

}  // namespace Classes::Game::Math::Geometry
