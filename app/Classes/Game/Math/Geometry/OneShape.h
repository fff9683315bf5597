#pragma once
// One shape with a number beside each side, a question above it and four answer buttons
// below: the child taps the shape's area or perimeter.
#include "Classes/Game/Math/Geometry/AnswerButtons.h"

#include <array>

namespace Classes::Game::Math::Geometry {

struct OneShapeLook {
    std::string question;
    double questionSize, questionY;  // y as a fraction of the content height
    std::string math;                // the voice's name of the question
    std::string suffix;              // after the value on each button
    double buttonTextSize;
    int slotRange;  // the answer's button is drawn from 1 to this
};

class OneShape : public AnswerButtons {
public:
    OneShape(App& app, const ActivityRow& row, OneShapeLook look);

    void start() override;

    int firstNum = 0, secondNum = 0, thirdNum = 0, fourthNum = 0, fifthNum = 0;
    int answer = 0;
    std::array<int, 4> choices{};

protected:
    // Draws the side numbers until the member's conditions hold, and sets answer.
    virtual void drawNumbers() = 0;
    // Sends the voice phase, draws the question, the shape and its side labels.
    virtual void createShape() = 0;
    virtual std::string buttonSuffix() const { return look_.suffix; }
    void drawChoices();
    void createOptions();
    void drawQuestion();

    OneShapeLook look_;
};

// A rectangle or square of a fixed size: firstNum on its left and right, secondNum above and below.
struct BoxLook {
    double w, h, cy;          // size, and centre y as a fraction of the content height
    double sideDx, sideDy;    // label offsets from the centre
};

class BoxShape : public OneShape {
public:
    BoxShape(App& app, const ActivityRow& row, OneShapeLook look, BoxLook box);

protected:
    void createShape() override;
    BoxLook box_;
};

}  // namespace Classes::Game::Math::Geometry
