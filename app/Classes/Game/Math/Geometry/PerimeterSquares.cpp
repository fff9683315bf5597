/*
 * Asks for the perimeter of a square, redrawing the side until four times its length is at most
 * 100.
 */
#include "Classes/Game/Math/Geometry/PerimeterSquares.h"
#include "Classes/Game/ActivityTable.h"

#include "App.h"

namespace Classes::Game::Math::Geometry {

PerimeterSquares::PerimeterSquares(App& app)
    : BoxShape(app, activityRow<PerimeterSquares>(),
               {"What is the perimeter of the square?", 40, 0.18, "square", " cm", 40, 4},
               {200, 200, 0.45, 200, 140}) {}

void PerimeterSquares::drawNumbers() {
    do {
        firstNum = app_.randomInt(1, 100);
    } while (4 * firstNum > 100);
    // Without this copy the second side would keep its earlier value.
    secondNum = firstNum;
    answer = 4 * firstNum;
}

}  // namespace Classes::Game::Math::Geometry
