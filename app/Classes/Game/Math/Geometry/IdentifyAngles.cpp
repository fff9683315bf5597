/*
 * Shows one angle and asks for its kind. start draws a turn for each of the three kinds, and
 * positionOfAnswer then picks both the turn to show and the button that counts as right, so
 * rotations and the labels in createOptions must keep the same order.
 */
#include "Classes/Game/Math/Geometry/IdentifyAngles.h"
#include "Classes/Game/ActivityTable.h"

#include "App.h"
#include "Classes/Game/Math/MathText.h"

namespace Classes::Game::Math::Geometry {

IdentifyAngles::IdentifyAngles(App& app)
    : AnswerButtons(app, activityRow<IdentifyAngles>()) {}

void IdentifyAngles::start() {
    group->isVisible = true;
    // Draws of 40 and 130 give turns of -40, -90 and 130; position 3 then shows the last.
    rotations = {-app_.randomInt(10, 80), -90, app_.randomInt(91, 179)};
    positionOfAnswer = app_.randomInt(1, 3);
    sendTitle("Tap the correct answer");
    createAngle();
    createOptions();
}

void IdentifyAngles::createAngle() {
    const double W = app_.screen.dW, H = app_.screen.dH;
    sendApp(voicePhase(), {{"math", "angle"}});
    plainText(group.get(), "What type of angle is shown below?", 45, 0.5 * W, 0.18 * H, "questionText");
    // An obtuse ray points downward, so its vertex sits higher on the screen to leave room below
    // it.
    const double vx = 0.4 * W, vy = (positionOfAnswer == 3 ? 0.4 : 0.6) * H, len = 0.225 * W;
    auto ray = [&](engine::Color c, double turn, const char* name) {
        auto line = std::make_shared<engine::Polygon>(std::vector<engine::Point>{{0, 0}, {len, 0}}, false);
        line->x = vx;
        line->y = vy;
        line->rotation = turn;
        line->stroke = c;
        line->strokeWidth = 8;
        line->name = name;
        group->insert(line);
    };
    ray({0, 0, 0, 1}, 0, "baseRay");
    ray({0, 0, 1, 1}, rotations[positionOfAnswer - 1], "secondRay");
    // Added last, so the dot lies over the joint of the two rays.
    auto dot = engine::newCircle(group.get(), vx, vy, 10, engine::Color{0, 0, 0, 1});
    dot->name = "vertex";
}

void IdentifyAngles::createOptions() {
    const double W = app_.screen.dW;
    createButtons({"acute", "right", "obtuse"}, {0.01 * W + 0.25 * W, 0.01 * W + 0.5 * W, 0.01 * W + 0.75 * W}, 45);
}

}  // namespace Classes::Game::Math::Geometry
