#pragma once
// The sum of two decimals of hundredths: the child taps the bubble that shows it.
#include "Classes/Game/Math/DecimalsFractions/BubbleBoard.h"

namespace Classes::Game::Math::DecimalsFractions {

class AddDecimals : public BubbleBoard {
public:
    explicit AddDecimals(App& app);

    // All in whole hundredths.
    int firstNum = 0, secondNum = 0, answer = 0;
    std::array<int, 4> choices{};

protected:
    void drawValues() override;
    void createInstruction() override;
    std::string labelOf(int slot) const override { return writeHundredths(choices[slot - 1]); }
};

}  // namespace Classes::Game::Math::DecimalsFractions
