/*
 * Asks for the decimal equal to the fraction drawn by FractionBoard, which is shown both as text
 * in the question and as a pie beneath it. The bubble labels are worked out from the slot
 * fractions, so no decimal is stored.
 */
#include "Classes/Game/Math/DecimalsFractions/FractionsToDecimals.h"
#include "Classes/Game/ActivityTable.h"

#include "App.h"
#include "Classes/Game/Math/DecimalsFractions/Pie.h"
#include "Classes/Game/Math/MathText.h"

namespace Classes::Game::Math::DecimalsFractions {

FractionsToDecimals::FractionsToDecimals(App& app)
    : FractionBoard(app, activityRow<FractionsToDecimals>(), {.winBeforeCorrect = true, .labelSize = 60}) {}

void FractionsToDecimals::createInstruction() {
    const double W = app_.screen.dW, H = app_.screen.dH;
    questionText(group.get(), "Which decimal", 50, 0.5 * W, 0.33 * H);
    questionText(group.get(), "is the same as", 50, 0.5 * W, 0.39 * H);
    questionText(group.get(), writeFraction(asked()) + "?", 65, 0.5 * W, 0.46 * H);
    // The voice gets the two whole numbers apart, not the written fraction: 3/4 goes out as Nume 3
    // and Dome 4.
    sendApp(voicePhase(), {{"math", "fractionToDecimal"}, {"Nume", answerNumerator}, {"Dome", answerDenominator}});
}

void FractionsToDecimals::drawExtras() {
    // Drawn before the bubbles, so they lie above it; it stays through every verdict.
    createFraction(app_, group.get(), asked(), 0.5 * app_.screen.dW, 0.6 * app_.screen.dH, 0.7);
}

}  // namespace Classes::Game::Math::DecimalsFractions
