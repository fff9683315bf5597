#pragma once
// A fraction drawn as a pie: a round base with d wedge images turned about its centre, the
// first n of them tinted with one of three colours (halves always in light blue).
#include "Classes/Game/Math/Hundredths.h"
#include "engine/display/Display.h"

class App;

namespace Classes::Game::Math::DecimalsFractions {

// The wedge tints, by colour draw 1 to 3, and the tint of a half.
extern const engine::Color kPieColours[3];
extern const engine::Color kHalfColour;
// Size of the base and wedge pictures before the pie's scale.
constexpr double kPieSize = 200;

// Draws f centred at (x, y) at scale into g, drawing its colour with app.randomInt(1, 3);
// returns the colour drawn.
int createFraction(App& app, engine::Group* g, Fraction f, double x, double y, double scale);

}  // namespace Classes::Game::Math::DecimalsFractions
