/*
 * Asks for the perimeter of a triangle or a pentagon. drawNumbers picks the form in randomNumber
 * together with the side numbers, and createShape reads it to draw the matching polygon, so it
 * must run second. Sides the triangle lacks are 0, which lets one sum serve both forms.
 */
#include "Classes/Game/Math/Geometry/PerimeterIrregularShapes.h"
#include "Classes/Game/ActivityTable.h"

#include "App.h"
#include "Classes/Game/Math/Geometry/Shapes.h"
#include "Classes/Game/Math/MathText.h"

namespace Classes::Game::Math::Geometry {

PerimeterIrregularShapes::PerimeterIrregularShapes(App& app)
    : OneShape(app, activityRow<PerimeterIrregularShapes>(),
               {"What is the perimeter of the shape?", 45, 0.2, "parimeterShape", "", 40, 3}) {}

void PerimeterIrregularShapes::drawNumbers() {
    randomNumber = app_.randomInt(1, 2);
    unitNum = app_.randomInt(1, 2);
    auto d = [this] { return app_.randomInt(1, 100); };
    if (randomNumber == 1) {
        // The triangle's numbers fall in size, like the edges of its point list in createShape;
        // 40, 30 and 20 pass with a sum of 90.
        do {
            firstNum = d(), secondNum = d(), thirdNum = d();
        } while (!(firstNum > secondNum && secondNum > thirdNum && firstNum + secondNum + thirdNum <= 100));
        fourthNum = fifthNum = 0;
    } else {
        // In the pentagon firstNum is the smallest and secondNum the next, while the other three
        // may come in whatever order: 5, 8, 20, 15 and 12 pass with a sum of 60. Few draws of five
        // pass, so this can loop many times.
        do {
            firstNum = d(), secondNum = d(), thirdNum = d(), fourthNum = d(), fifthNum = d();
        } while (!(firstNum < secondNum && secondNum < thirdNum && secondNum < fourthNum && secondNum < fifthNum &&
                   firstNum + secondNum + thirdNum + fourthNum + fifthNum <= 100));
    }
    answer = firstNum + secondNum + thirdNum + fourthNum + fifthNum;
}

void PerimeterIrregularShapes::createShape() {
    const double cx = 0.5 * app_.screen.dW, cy = 0.5 * app_.screen.dH;
    sendApp(voicePhase(), {{"math", look_.math}});
    drawQuestion();
    const engine::Color fill = kPolygonColours[app_.randomInt(1, 3) - 1];
    // createOptions calls buttonSuffix as well, so side labels and buttons end in the same text.
    const std::string u = buttonSuffix();
    struct Label {
        int value;
        double fx, fy;
    };
    // Each number is tied to its own place, so the order of the list sets only the order of
    // drawing. fx and fy are offsets from the centre as fractions of the polygon's cw and ch.
    std::vector<Label> labels;
    TurnedPolygon p;
    double size;
    if (randomNumber == 1) {
        p = turnedPolygon(group.get(), cx, cy, {{0, -95}, {120, 170}, {-97, 90}}, 90, fill);
        size = 40;
        labels = {{firstNum, 0.1, 0.45}, {secondNum, -0.6, -0.1}, {thirdNum, 0.4, -0.4}};
    } else {
        p = turnedPolygon(group.get(), cx, cy, {{0, -100}, {50, -60}, {120, 124}, {-83, 94}, {-97, -70}}, 120, fill);
        size = 45;
        labels = {{secondNum, 0.4, 0.3}, {firstNum, 0.575, 0}, {thirdNum, 0.3, -0.4}, {fourthNum, -0.25, 0.3},
                  {fifthNum, -0.5, -0.2}};
    }
    p.shape->name = "shape";
    for (auto& l : labels)
        plainText(group.get(), std::to_string(l.value) + u, size, cx + l.fx * p.cw, cy + l.fy * p.ch, "sideText");
}

}  // namespace Classes::Game::Math::Geometry
