#pragma once
// A decimal to two places is given; each bubble carries a fraction with its pie, and the child
// taps the fraction of the same value.
#include "Classes/Game/Math/DecimalsFractions/FractionBoard.h"

namespace Classes::Game::Math::DecimalsFractions {

class DecimalsToFractions : public FractionBoard {
public:
    explicit DecimalsToFractions(App& app);

protected:
    void createInstruction() override;
    std::string labelOf(int slot) const override { return writeFraction(slotFraction(slot)); }
    std::optional<Fraction> pieOf(int slot) const override { return slotFraction(slot); }
};

}  // namespace Classes::Game::Math::DecimalsFractions
