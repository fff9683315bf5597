/*
 * Draws one round's values by rejection: the asked fraction first, then three others, each redrawn
 * until its value differs from those already placed.
 */
#include "Classes/Game/Math/DecimalsFractions/FractionBoard.h"

#include "App.h"

namespace Classes::Game::Math::DecimalsFractions {

Fraction FractionBoard::drawFraction() {
    Fraction f;
    do {
        f.n = app_.randomInt(1, 5);
        f.d = app_.randomInt(1, 5);
    } while (f.n >= f.d);
    return f;
}

void FractionBoard::drawValues() {
    Fraction a = drawFraction();
    answerNumerator = a.n;
    answerDenominator = a.d;
    positionOfAnswer = app_.randomInt(1, 4);
    numerators.fill(0);
    denominators.fill(0);
    numerators[positionOfAnswer - 1] = a.n;
    denominators[positionOfAnswer - 1] = a.d;
    for (int slot = 1; slot <= 4; ++slot) {
        if (slot == positionOfAnswer) continue;
        Fraction f;
        bool clash;
        do {
            f = drawFraction();
            clash = sameValue(f, a);
            // Only slots already filled are compared, as later ones still hold 0/0. The answer's
            // slot is skipped because f was tested against a just before; with 1/2 as the answer,
            // a draw of 2/4 is thrown away.
            for (int s = 1; s < slot && !clash; ++s)
                if (s != positionOfAnswer) clash = sameValue(f, slotFraction(s));
        } while (clash);
        numerators[slot - 1] = f.n;
        denominators[slot - 1] = f.d;
    }
}

}  // namespace Classes::Game::Math::DecimalsFractions
