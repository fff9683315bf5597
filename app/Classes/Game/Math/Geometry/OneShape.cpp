/*
 * Runs a question about one shape in a fixed order: numbers, choices, shape, buttons. drawNumbers
 * sets answer, drawChoices picks its slot and fills the choices, and createOptions turns them into
 * the buttons that AnswerButtons judges. BoxShape adds the drawing shared by squares and
 * rectangles.
 */
#include "Classes/Game/Math/Geometry/OneShape.h"

#include "App.h"
#include "Classes/Game/Math/Choices.h"
#include "Classes/Game/Math/Geometry/Shapes.h"
#include "Classes/Game/Math/MathText.h"

#include <algorithm>

namespace Classes::Game::Math::Geometry {

OneShape::OneShape(App& app, const ActivityRow& row, OneShapeLook look) : AnswerButtons(app, row), look_(std::move(look)) {}

void OneShape::start() {
    group->isVisible = true;
    // A subclass may set only some of the five numbers, so the rest must not keep values from an
    // earlier start.
    firstNum = secondNum = thirdNum = fourthNum = fifthNum = 0;
    drawNumbers();
    drawChoices();
    sendTitle("Tap the correct answer");
    createShape();
    createOptions();
}

void OneShape::drawChoices() {
    positionOfAnswer = app_.randomInt(1, look_.slotRange);
    fillChoices(choices, answer, positionOfAnswer, [this] { return app_.randomInt(1, 100); });
}

void OneShape::drawQuestion() {
    plainText(group.get(), look_.question, look_.questionSize, 0.5 * app_.screen.dW, look_.questionY * app_.screen.dH,
              "questionText");
}

void OneShape::createOptions() {
    std::vector<std::string> labels;
    std::vector<double> xs;
    for (int i = 1; i <= 4; ++i) {
        labels.push_back(std::to_string(choices[i - 1]) + buttonSuffix());
        // Centres stand 0.23 W apart; on a width of 1000 they fall at 160, 390, 620 and 850.
        xs.push_back(i * 0.23 * app_.screen.dW - 70);
    }
    createButtons(labels, xs, look_.buttonTextSize);
}

BoxShape::BoxShape(App& app, const ActivityRow& row, OneShapeLook look, BoxLook box)
    : OneShape(app, row, std::move(look)), box_(box) {}

void BoxShape::createShape() {
    const double cx = 0.5 * app_.screen.dW, cy = box_.cy * app_.screen.dH;
    sendApp(voicePhase(), {{"math", look_.math}});
    drawQuestion();
    auto shape = outlinedRect(group.get(), cx, cy, box_.w, box_.h, kBoxColours[app_.randomInt(1, 3) - 1]);
    shape->name = "shape";
    // The box keeps its size whatever the numbers are, so firstNum and secondNum show only in
    // these labels.
    const std::string side = std::to_string(firstNum) + " cm", top = std::to_string(secondNum) + " cm";
    plainText(group.get(), side, 55, cx - box_.sideDx, cy, "sideText");
    plainText(group.get(), side, 55, cx + box_.sideDx, cy, "sideText");
    plainText(group.get(), top, 55, cx, cy - box_.sideDy, "sideText");
    plainText(group.get(), top, 55, cx, cy + box_.sideDy, "sideText");
}

}  // namespace Classes::Game::Math::Geometry
