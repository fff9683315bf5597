/*
 * Asks for the perimeter of a rectangle, redrawing both sides together until the pair fits the
 * limits.
 */
#include "Classes/Game/Math/Geometry/PerimeterRectangles.h"
#include "Classes/Game/ActivityTable.h"

#include "App.h"

namespace Classes::Game::Math::Geometry {

PerimeterRectangles::PerimeterRectangles(App& app)
    : BoxShape(app, activityRow<PerimeterRectangles>(),
               {"What is the perimeter of the rectangle?", 40, 0.18, "rectangle", " cm", 40, 4},
               {400, 200, 0.475, 280, 140}) {}

void PerimeterRectangles::drawNumbers() {
    // Sides 20 and 30 pass with an answer of 100; 30 and 20 are redrawn, because the first side
    // may not be the longer.
    do {
        firstNum = app_.randomInt(1, 100);
        secondNum = app_.randomInt(1, 100);
    } while (!(firstNum <= secondNum && 2 * firstNum + 2 * secondNum <= 100));
    answer = 2 * firstNum + 2 * secondNum;
}

}  // namespace Classes::Game::Math::Geometry
