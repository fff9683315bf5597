#pragma once
// Multiplication word problems about shelves of books or cups.
#include "Classes/Game/Math/Balloons.h"

namespace Classes::Game::Math {

class Multiply : public Balloons {
public:
    explicit Multiply(App& app);
    void createQuestions() override;
    int rightValue() const override { return answer; }

    int objectRandom = 1;

protected:
    void drawNumbers() override;
};

}  // namespace Classes::Game::Math
