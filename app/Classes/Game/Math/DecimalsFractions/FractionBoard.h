#pragma once
// The draw the two fraction activities share: a proper fraction n/d with d at most 5, and four
// bubbles of pairwise different values (compared by cross-multiplying, so 1/2 and 2/4 never
// stand together), one of them the asked fraction.
#include "Classes/Game/Math/DecimalsFractions/BubbleBoard.h"

namespace Classes::Game::Math::DecimalsFractions {

class FractionBoard : public BubbleBoard {
public:
    using BubbleBoard::BubbleBoard;

    int answerNumerator = 1, answerDenominator = 2;
    std::array<int, 4> numerators{}, denominators{};

    Fraction asked() const { return {answerNumerator, answerDenominator}; }
    Fraction slotFraction(int slot) const { return {numerators[slot - 1], denominators[slot - 1]}; }

protected:
    void drawValues() override;
    Fraction drawFraction();
};

}  // namespace Classes::Game::Math::DecimalsFractions
