#pragma once
// A row of answer buttons under a geometry question. A right tap spins the button three turns
// and bobs it; a wrong tap drops it with its label.
#include "Classes/Game/GameActivity.h"

#include <string>
#include <vector>

namespace Classes::Game::Math::Geometry {

class AnswerButtons : public GameActivity {
public:
    using GameActivity::GameActivity;

    void tap(int slot);
    void verdict(bool right, int slot);

    int positionOfAnswer = 1;

protected:
    void releasePieces() override;
    // One button per label, centred at (xs[i], 0.775·H), 200 x 90 on screen, white label.
    void createButtons(const std::vector<std::string>& labels, const std::vector<double>& xs, double labelSize);

    std::vector<engine::DisplayPtr> options, optionsText;
};

// Fill colours of squares and rectangles, and of triangles and pentagons.
extern const engine::Color kBoxColours[3];
extern const engine::Color kPolygonColours[3];

}  // namespace Classes::Game::Math::Geometry
