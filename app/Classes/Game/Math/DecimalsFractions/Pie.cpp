/*
 * Builds a pie from pictures stacked on one centre: the base, then one wedge per part, turned into
 * place and tinted while it counts towards the numerator. A half gets a single wedge.
 */
#include "Classes/Game/Math/DecimalsFractions/Pie.h"

#include "App.h"

namespace Classes::Game::Math::DecimalsFractions {

const engine::Color kPieColours[3] = {{0.4f, 0.8f, 1, 1}, {0.4f, 1, 0.8f, 1}, {1, 0.4f, 0.8f, 1}};
const engine::Color kHalfColour{0.5f, 0.7f, 1, 1};

int createFraction(App& app, engine::Group* g, Fraction f, double x, double y, double scale) {
    // Drawn before the branch, so a half also uses up a random number and returns a colour that
    // its own tint ignores.
    int randColor = app.randomInt(1, 3);
    auto place = [&](const std::string& path, const std::string& name) {
        auto img = engine::newImage(g, path, x, y, kPieSize, kPieSize);
        img->xScale = img->yScale = scale;
        img->name = name;
        return img;
    };
    place("images/fractions/fractions/circle-base.png", "pieBase");
    if (f.d == 2) {
        auto half = place("images/fractions/fractions/1_2.png", "pieWedge");
        half->tint = kHalfColour;
        return randColor;
    }
    const std::string wedge = "images/fractions/fractions/1_" + std::to_string(f.d) + ".png";
    for (int i = 1; i <= f.d; ++i) {
        auto w = place(wedge, "pieWedge");
        // Equal turns from zero: with d = 3 the wedges stand at 0, 120 and 240 degrees, and 2/3
        // tints the first two.
        w->rotation = (i - 1) * 360.0 / f.d;
        if (i <= f.n) w->tint = kPieColours[randColor - 1];
    }
    return randColor;
}

}  // namespace Classes::Game::Math::DecimalsFractions
