#pragma once
// Division in four forms: three written equations and a word problem about marbles.
#include "Classes/Game/Math/Balloons.h"

namespace Classes::Game::Math {

class Divide : public Balloons {
public:
    explicit Divide(App& app);
    void createQuestions() override;
    int rightValue() const override;

protected:
    void drawNumbers() override;
};

}  // namespace Classes::Game::Math
