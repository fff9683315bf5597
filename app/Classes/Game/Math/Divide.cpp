/*
 * Sets one exact division per question and hides one of its three numbers. drawNumbers picks the
 * numbers and the form, createQuestions words that form, and rightValue must name the number the
 * wording leaves out.
 */
#include "Classes/Game/Math/Divide.h"
#include "Classes/Game/ActivityTable.h"

#include "App.h"

namespace Classes::Game::Math {

Divide::Divide(App& app)
    : Balloons(app, activityRow<Divide>(), {"Division", 0.45, 0.7, 50, 1.2}) {}

void Divide::drawNumbers() {
    // Pairs are redrawn until the division is exact and the quotient at least 2, such as 12 and 4
    // giving 3. Most pairs fail, so the loop may turn many times.
    do {
        firstNum = app_.randomInt(1, 10000);
        secondNum = app_.randomInt(1, 10000);
    } while (!(firstNum > secondNum && firstNum % secondNum == 0));
    answer = firstNum / secondNum;
    randomQuestion = app_.randomInt(1, 4);
}

int Divide::rightValue() const {
    switch (randomQuestion) {
        case 1: return answer;
        case 2: return firstNum;
        // Covers forms 3 and 4: the word problem shares firstNum among answer friends, so 12
        // marbles among 3 friends give secondNum, 4.
        default: return secondNum;
    }
}

void Divide::createQuestions() {
    const double H = app_.screen.dH;
    const std::string div = " \u00F7 ";
    const std::string a = std::to_string(firstNum), b = std::to_string(secondNum), q = std::to_string(answer);
    switch (randomQuestion) {
        case 1: questionLine(a + div + b + " = ?", 90, 0.2 * H); break;
        case 2: questionLine("?" + div + b + " = " + q, 90, 0.2 * H); break;
        case 3: questionLine(a + div + "? = " + q, 90, 0.2 * H); break;
        default:
            questionLine("Lee bought " + a + " marbles.", 40, 0.16 * H + 20);
            questionLine("He shared them equally among his " + q, 40, 0.215 * H + 20);
            questionLine("friends. How many marbles did each friend receive?", 40, 0.27 * H + 20);
    }
}

}  // namespace Classes::Game::Math
