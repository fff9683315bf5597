/*
 * Runs a round of three thermometers for whichever scale the derived class passes in. start()
 * picks one of the 20 readings as the answer, fills the three choices and draws each as a picture
 * with a red column over it. A tap goes through takeChoice() and is judged by position; a right
 * one ends the round, a wrong one drops that thermometer. images_ and columns_ are filled
 * together, so index id - 1 gives the two parts of one thermometer.
 */
#include "Classes/Game/Math/Measurement/Thermometers.h"

#include "App.h"
#include "Classes/Game/Math/Choices.h"
#include "Classes/Game/Math/MathText.h"

#include <algorithm>

namespace Classes::Game::Math::Measurement {

Thermometers::Thermometers(App& app, const ActivityRow& row, ThermometerScale scale)
    : GameActivity(app, row), scale_(std::move(scale)) {}

// The reading must be one of the scale's own, since nothing is interpolated: on the Celsius scale
// 20 gives 178 + 1.5 = 179.5, while 21 is not found and gives 0.
double Thermometers::columnHeight(int reading) const {
    auto it = std::find(scale_.measurements.begin(), scale_.measurements.end(), reading);
    if (it == scale_.measurements.end()) return 0;
    return scale_.heights[it - scale_.measurements.begin()] + 1.5;
}

void Thermometers::start() {
    const double W = app_.screen.dW, H = app_.screen.dH;
    group->isVisible = true;
    randomNum = app_.randomInt(1, 20);
    answer = scale_.measurements[randomNum - 1];
    positionOfAnswer = app_.randomInt(1, 3);
    // The drawing function picks from the scale's own readings, so each value it supplies has a
    // column height.
    fillChoices(choices, answer, positionOfAnswer, [this] { return scale_.measurements[app_.randomInt(1, 20) - 1]; });
    createInstruction();
    images_.clear();
    columns_.clear();
    armChoices(3);
    for (int i = 1; i <= 3; ++i) createThermometers(0.25 * i * W, 0.575 * H, choices[i - 1], i);
    sendTitle("Tap the correct answer");
}

void Thermometers::createInstruction() {
    const double W = app_.screen.dW, H = app_.screen.dH;
    plainText(group.get(), "Which thermometer reads", 50, 0.5 * W, 0.2 * H, "questionText");
    plainText(group.get(), std::to_string(answer) + scale_.unitWords, 50, 0.5 * W, 0.26 * H, "questionText");
    sendApp(voicePhase(), {{"temp", scale_.temp}, {"number", answer}});
}

void Thermometers::createThermometers(double x, double y, int reading, int id) {
    auto img = engine::newImage(group.get(), scale_.image, x, y, 300, 600);
    img->xScale = img->yScale = 0.675;
    img->name = "thermometer" + std::to_string(id);
    const double dw = 300 * 0.675, dh = 600 * 0.675;
    // The offsets are fractions of the scaled picture, 202.5 by 405 units, which puts the column's
    // foot about 52 left of and 136 below the centre.
    auto column = engine::newRect(group.get(), x - 0.255 * dw, y + 0.335 * dh, 0.18 * dw, columnHeight(reading),
                                  engine::Color{0.737255f, 0, 0.07451f, 1});
    column->anchorY = 1;  // stands on its bottom centre and grows upward
    column->name = "column" + std::to_string(id);
    // The column takes no taps: a tap on it reaches the thermometer beneath.
    img->onTap([this, id](const engine::TouchEvent& e) {
        tap(id, e.x);
        return true;
    });
    images_.push_back(img);
    columns_.push_back(column);
}

void Thermometers::tap(int id, double tapX) {
    // Once the right answer is given, or for a thermometer already judged, a tap does nothing.
    if (!takeChoice(id)) return;
    bool right = id == positionOfAnswer;
    verdict(right, id);
    if (right) sendScene("particles", {{"x", tapX}, {"y", 0.5 * app_.screen.dH}});
}

void Thermometers::verdict(bool right, int id) {
    if (right) {
        sendVerdict(true);
        finishAfter(2500);
        return;
    }
    sendVerdict(false);
    // A dropped thermometer fades right out.
    wrongDrop({images_[id - 1], columns_[id - 1]}, 0.0);
}

void Thermometers::releasePieces() {
    images_.clear();
    columns_.clear();
}

}  // namespace Classes::Game::Math::Measurement
