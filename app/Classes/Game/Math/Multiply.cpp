/*
 * Sets multiplication word problems with a product of at most 10000. drawNumbers() picks the
 * numbers and the object, and createQuestions() words them in three lines, so the numbers must be
 * drawn first.
 */
#include "Classes/Game/Math/Multiply.h"
#include "Classes/Game/ActivityTable.h"

#include "App.h"

namespace Classes::Game::Math {

Multiply::Multiply(App& app)
    : Balloons(app, activityRow<Multiply>(), {"Multiplication", 0.525, 0.75, 60, 1.6}) {}

void Multiply::drawNumbers() {
    // Both numbers are drawn together until the product fits, so every valid pair is equally likely.
    do {
        firstNum = app_.randomInt(1, 10000);
        secondNum = app_.randomInt(1, 10000);
    } while (static_cast<long>(firstNum) * secondNum > 10000);
    answer = firstNum * secondNum;
    randomQuestion = 4;
    objectRandom = app_.randomInt(1, 2);
}

void Multiply::createQuestions() {
    static const char* kObjects[] = {"books", "cups", "book", "cup"};
    const double H = app_.screen.dH;
    std::string shelf = firstNum == 1 ? "shelf" : "shelves";
    // The plural words come first and the singular ones two places later: objectRandom 2 gives
    // index 1, "cups", for several and index 3, "cup", for one.
    std::string object = kObjects[(objectRandom - 1) + (secondNum == 1 ? 2 : 0)];
    questionLine("There are " + std::to_string(firstNum) + " " + shelf + ". On each shelf,", 44, 0.2 * H);
    questionLine("there are " + std::to_string(secondNum) + " " + object + ". How many " + object, 44, 0.27 * H);
    questionLine("are there altogether?", 44, 0.34 * H);
}

}  // namespace Classes::Game::Math
