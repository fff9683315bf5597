#pragma once
// Four different decimals; the child taps the greatest or the least of them.
#include "Classes/Game/Math/DecimalsFractions/BubbleBoard.h"

namespace Classes::Game::Math::DecimalsFractions {

class DecimalLeastGreatest : public BubbleBoard {
public:
    explicit DecimalLeastGreatest(App& app);

    static constexpr const char* typeName[2] = {"greatest", "least"};
    int type = 1;                 // 1 greatest, 2 least
    std::array<int, 4> choices{};  // whole hundredths

protected:
    void drawValues() override;
    void createInstruction() override;
    std::string labelOf(int slot) const override { return writeHundredths(choices[slot - 1]); }
};

}  // namespace Classes::Game::Math::DecimalsFractions
