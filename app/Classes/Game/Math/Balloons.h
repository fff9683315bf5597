#pragma once
// The balloon activities: a whole-number question and seven numbered balloons rising from
// below the screen; the child taps the one that carries the answer.
#include "Classes/Game/GameActivity.h"

#include <array>
#include <string>
#include <vector>

namespace Classes::Game::Math {

struct BalloonLook {
    std::string title;
    double upperY, lowerY;  // fractions of the content height
    double numberSize;
    double endScale;
};

class Balloons : public GameActivity {
public:
    Balloons(App& app, const ActivityRow& row, BalloonLook look);

    void start() override;
    void createBalloons();
    virtual void createQuestions() = 0;
    // The value the right balloon carries for the drawn question.
    virtual int rightValue() const = 0;
    void tap(int slot);
    void verdict(bool right, int slot);

    int firstNum = 0, secondNum = 0, answer = 0;
    int randomQuestion = 4;
    int positionOfAnswer = 1;
    std::array<int, 7> choices{};

protected:
    // Draws the two numbers of the question (and the form) until their condition holds.
    virtual void drawNumbers() = 0;
    void drawChoices();
    // One line of question text: embossed "Mermaid", black with a white highlight.
    void questionLine(const std::string& text, double size, double y);

    BalloonLook look_;
    std::vector<engine::DisplayPtr> balloons_, balloonsText_;
};

}  // namespace Classes::Game::Math
