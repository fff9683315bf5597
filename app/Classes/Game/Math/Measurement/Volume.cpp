#include "Classes/Game/Math/Measurement/Volume.h"
#include "Classes/Game/ActivityTable.h"

#include "App.h"
#include "Classes/Game/Math/Choices.h"
#include "Classes/Game/Math/Hundredths.h"
#include "Classes/Game/Math/MathText.h"

#include <algorithm>

namespace Classes::Game::Math::Measurement {

namespace {
constexpr double kScale = 0.7;
constexpr double kBeakerW = 240, kBeakerH = 288;
// The glass of the beaker pictures, in their own units around their centre: the water shows
// only inside it.
constexpr double kGlassW = 176, kGlassH = 262, kGlassDy = 13;
}  // namespace

Volume::Volume(App& app) : GameActivity(app, activityRow<Volume>()) {}

double Volume::waterDrop(int amount) {
    // level 1 to 10 by amount, and the offset that puts each water top at its tick.
    static const int kOffset[10] = {60, 52, 52, 55, 56, 58, 60, 60, 65, 65};
    int level = std::clamp(amount / 50, 1, 10);
    return (10 - level) * 25 + kOffset[level - 1];
}

engine::Point Volume::beakerCentre(App& app, int id) {
    return {(id % 2 == 1 ? 0.3 : 0.7) * app.screen.dW, (id <= 2 ? 0.4 : 0.7) * app.screen.dH};
}

void Volume::start() {
    group->isVisible = true;
    beakerGroup.clear();
    fronts_.clear();
    armChoices(4);
    auto amount = [this] {
        int v;
        do {
            v = app_.randomInt(1, 500);
        } while (v % 50 != 0);
        return v;
    };
    answer = amount();
    fillChoices(choices, answer, 0, amount);
    positionOfAnswer = app_.randomInt(1, 3);
    choices[positionOfAnswer - 1] = answer;
    sendTitle("Tap the correct answer");
    createInstruction();
    for (int i = 1; i <= 4; ++i) {
        engine::Point c = beakerCentre(app_, i);
        createContainers(c.x, c.y, choices[i - 1], i);
    }
}

void Volume::createInstruction() {
    const std::string cups = writeHundredths(answer);
    plainText(group.get(), "Which beaker has " + cups + (answer == 100 ? " cup" : " cups") + " of water?", 40,
              0.5 * app_.screen.dW, 0.18 * app_.screen.dH, "questionText");
    // The voice reads the number of cups: whole hundredths over 100 give the nearest double.
    sendApp(voicePhase(), {{"number", answer / 100.0}});
}

void Volume::createContainers(double x, double y, int amount, int id) {
    const double W = app_.screen.dW, h = kBeakerH * kScale, w = kBeakerW * kScale;
    auto beaker = engine::newGroup(group.get(), "beaker" + std::to_string(id));
    auto back = engine::newImage(beaker.get(), "images/volume/beaker2-back.png", x, y, kBeakerW, kBeakerH);
    back->xScale = back->yScale = kScale;
    back->alpha = 0.8;

    auto glass = std::make_shared<engine::Container>(kGlassW, kGlassH);
    glass->x = x;
    glass->y = y + kGlassDy * kScale;
    glass->xScale = glass->yScale = kScale;
    beaker->insert(glass);
    auto water = engine::newRect(glass.get(), 0, waterDrop(amount) - kGlassDy, kBeakerW, kBeakerH,
                                 engine::Color{0.16599f, 0.543099f, 0.865332f, 1});
    water->name = "water";

    auto front = engine::newImage(beaker.get(), "images/volume/beaker2-front.png", x, y, kBeakerW, kBeakerH);
    front->xScale = front->yScale = kScale;
    front->alpha = 0.8;
    front->name = "beakerFront" + std::to_string(id);

    const engine::Color black{0, 0, 0, 1};
    const double lineX = x - 0.15 * w;
    auto line = std::make_shared<engine::Polygon>(
        std::vector<engine::Point>{{0, -0.25 * h}, {0, -0.25 * h + 0.725 * h}}, false);
    line->x = lineX;
    line->y = y;
    line->stroke = black;
    line->strokeWidth = 5;
    beaker->insert(line);
    for (int i = 1; i <= 9; ++i) {
        const bool major = i % 2 == 1;
        const double ty = y + (0.08 * i - 0.34) * h, len = (major ? 0.04 : 0.03) * W, x0 = lineX - 2.5;
        auto tick = std::make_shared<engine::Polygon>(std::vector<engine::Point>{{x0, ty}, {x0 + len, ty}}, false);
        tick->stroke = black;
        tick->strokeWidth = major ? 6 : 4;
        tick->name = "tick";
        beaker->insert(tick);
        if (major) {
            auto n = engine::newText(beaker.get(), std::to_string((11 - i) / 2), "GROBOLD", 25, x0 + len, ty, black);
            n->name = "scaleNumber";
        }
    }
    // A tap anywhere on the beaker reaches its front picture, the only part that listens.
    front->onTap([this, id](const engine::TouchEvent&) {
        tap(id);
        return true;
    });
    beakerGroup.push_back(beaker);
    fronts_.push_back(front);
}

void Volume::tap(int id) {
    // Once the right answer is given, or for a beaker already judged, a tap does nothing.
    if (!takeChoice(id)) return;
    bool right = id == positionOfAnswer;
    verdict(right, id);
    if (right) {
        engine::Point c = beakerCentre(app_, id);
        sendScene("particles", {{"x", c.x}, {"y", c.y}});
    }
}

void Volume::verdict(bool right, int id) {
    if (right) {
        sendVerdict(true);
        finishAfter(2500);
        return;
    }
    sendVerdict(false);
    // The beaker's group stands at its own origin, so it falls by 1.2 screen heights; its
    // front falls as far again within it.
    wrongDrop({beakerGroup[id - 1], fronts_[id - 1]});
}

void Volume::releasePieces() {
    beakerGroup.clear();
    fronts_.clear();
}

}  // namespace Classes::Game::Math::Measurement
