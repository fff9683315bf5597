/*
 * Words the question of the decimal-to-fraction board: the fraction drawn by FractionBoard is
 * shown and voiced as a two-place decimal, while the bubbles keep their values as fractions.
 */
#include "Classes/Game/Math/DecimalsFractions/DecimalsToFractions.h"
#include "Classes/Game/ActivityTable.h"

#include "App.h"
#include "Classes/Game/Math/MathText.h"

namespace Classes::Game::Math::DecimalsFractions {

DecimalsToFractions::DecimalsToFractions(App& app)
    : FractionBoard(app, activityRow<DecimalsToFractions>(), {.winBeforeCorrect = false, .labelSize = 45, .labelDy = -42.5}) {}

void DecimalsToFractions::createInstruction() {
    const double W = app_.screen.dW, H = app_.screen.dH;
    // One string serves both the screen and the voice, so the two stay the same; 3/4 becomes 0.75.
    const std::string decimal = twoPlaces(roundedHundredths(asked()));
    questionText(group.get(), "Which fraction", 40, 0.5 * W, 0.41 * H);
    questionText(group.get(), "is the same as", 40, 0.5 * W, 0.47 * H);
    questionText(group.get(), decimal + "?", 65, 0.5 * W, 0.56 * H);
    sendApp(voicePhase(), {{"number", decimal}});
}

}  // namespace Classes::Game::Math::DecimalsFractions
