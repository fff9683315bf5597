/*
 * Asks for the sum of two decimals kept as whole hundredths, so that adding and comparing stay
 * exact; only the written text and the voice event turn them into decimals. BubbleBoard::start()
 * calls drawValues() before the question and the bubbles, which read its results.
 */
#include "Classes/Game/Math/DecimalsFractions/AddDecimals.h"
#include "Classes/Game/ActivityTable.h"

#include "App.h"
#include "Classes/Game/Math/Choices.h"
#include "Classes/Game/Math/MathText.h"

#include <algorithm>

namespace Classes::Game::Math::DecimalsFractions {

AddDecimals::AddDecimals(App& app) : BubbleBoard(app, activityRow<AddDecimals>(), {.winBeforeCorrect = false}) {}

void AddDecimals::drawValues() {
    firstNum = app_.randomInt(1, 99);
    secondNum = app_.randomInt(1, 99);
    // 75 and 50 give 125, which stands for 1.25; the sum runs from 2 to 198.
    answer = firstNum + secondNum;
    positionOfAnswer = app_.randomInt(1, 4);
    // fillChoices() redraws a wrong value that equals the answer or an earlier slot, so just one
    // bubble carries the sum.
    fillChoices(choices, answer, positionOfAnswer, [this] { return app_.randomInt(1, 99); });
}

void AddDecimals::createInstruction() {
    const double W = app_.screen.dW, H = app_.screen.dH;
    questionText(group.get(), "What is", 55, 0.5 * W, 0.35 * H);
    questionText(group.get(), writeHundredths(firstNum), 55, 0.5 * W, 0.42 * H);
    questionText(group.get(), "+", 55, 0.5 * W, 0.48 * H);
    questionText(group.get(), writeHundredths(secondNum), 55, 0.5 * W, 0.54 * H);
    questionText(group.get(), "equal to?", 55, 0.5 * W, 0.61 * H);
    // The voice reads the numbers; a whole number of hundredths over 100 gives the nearest double.
    sendApp(voicePhase(), {{"numberOne", firstNum / 100.0}, {"numberTwo", secondNum / 100.0}});
}

}  // namespace Classes::Game::Math::DecimalsFractions
