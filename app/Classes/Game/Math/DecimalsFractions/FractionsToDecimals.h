#pragma once
// A fraction is given with a large pie of it; each bubble carries a two-place decimal, and the
// child taps the decimal of the same value.
#include "Classes/Game/Math/DecimalsFractions/FractionBoard.h"

namespace Classes::Game::Math::DecimalsFractions {

class FractionsToDecimals : public FractionBoard {
public:
    explicit FractionsToDecimals(App& app);

protected:
    void createInstruction() override;
    void drawExtras() override;
    std::string labelOf(int slot) const override { return twoPlaces(roundedHundredths(slotFraction(slot))); }
};

}  // namespace Classes::Game::Math::DecimalsFractions
