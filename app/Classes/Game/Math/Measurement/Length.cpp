/*
 * Runs a round in which bars of one asked length must be dragged into the trash. start() draws the
 * length and how many bars share it, fills the other places with different lengths, then builds
 * the instruction, bars, trash and ruler. Touches move a bar and judge it on release, counting the
 * right ones until the count reaches numberOfRepeats and the round finishes. A bar's id is its
 * place in the bars vector plus one, so the bars must be created in order.
 */
#include "Classes/Game/Math/Measurement/Length.h"
#include "Classes/Game/ActivityTable.h"

#include "App.h"
#include "Classes/Game/Math/MathText.h"
#include "engine/display/Touch.h"

#include <algorithm>

namespace Classes::Game::Math::Measurement {

Length::Length(App& app) : GameActivity(app, activityRow<Length>()) {}

void Length::start() {
    const double W = app_.screen.dW, H = app_.screen.dH;
    group->isVisible = true;
    chosenValue = app_.randomInt(1, 12);
    numberOfRepeats = app_.randomInt(1, 4);
    // Zero is outside both the bar numbers and the lengths, so cleared entries never match in the
    // searches below; values left from an earlier round would block draws.
    choices.fill(0);
    positions.fill(0);
    count = 0;
    for (int i = 1; i <= numberOfRepeats; ++i) {
        int p;
        do {
            p = app_.randomInt(1, 5);
        } while (std::find(positions.begin(), positions.end(), p) != positions.end());
        positions[i - 1] = p;
    }
    // Wrong bars differ from the asked length and from each other, so only the asked length can
    // repeat. With length 7, two repeats and positions 4 and 2, the choices could be 3, 7, 11, 7,
    // 5.
    for (int bar = 1; bar <= 5; ++bar) {
        if (std::find(positions.begin(), positions.end(), bar) != positions.end()) {
            choices[bar - 1] = chosenValue;
            continue;
        }
        int v;
        do {
            v = app_.randomInt(1, 12);
        } while (v == chosenValue || std::find(choices.begin(), choices.end(), v) != choices.end());
        choices[bar - 1] = v;
    }
    createInstruction();
    bars.clear();
    static const double kRows[5] = {0.35, 0.45, 0.55, 0.65, 0.75};
    for (int bar = 1; bar <= 5; ++bar) createBlocks(0.0425 * W, kRows[bar - 1] * H, choices[bar - 1], bar);
    createRuler();
    sendTitle("Choose the correct answer");
}

void Length::createInstruction() {
    plainText(group.get(), "Drag " + std::to_string(chosenValue) + " in. objects to the trash.", 50,
              0.5 * app_.screen.dW, 0.2 * app_.screen.dH, "questionText");
    sendApp(voicePhase());
}

void Length::createBlocks(double x, double y, int length, int id) {
    const double W = app_.screen.dW, H = app_.screen.dH;
    // The width is to scale with the length: 1 inch is 65 units and 12 inches are 780.
    auto r = engine::newRect(group.get(), x, y, length * kUnitsPerInch, 0.08 * H, engine::Color{0.3f, 0.5f, 1, 1});
    r->anchorX = 0;  // placed by the middle of its left edge
    r->stroke = engine::Color{0, 0, 0, 1};
    r->strokeWidth = 2;
    r->name = "bar" + std::to_string(id);
    r->onTouch([this, id](const engine::TouchEvent& e) { return touch(id, e); });
    bars.push_back({r, length, x, y, false});
    if (id == 5) {
        auto t = engine::newImage(group.get(), "images/gamescreen/trash-btn.png", 0.9 * W, 0.45 * H, 100, 120);
        t->xScale = t->yScale = 1.5;
        t->name = "trash";
        trash = t;
    }
}

void Length::createRuler() {
    auto r = engine::newImage(group.get(), "images/gamescreen/ruler.png", 0.425 * app_.screen.dW, 0.5 * app_.screen.dH,
                              1020, 120);
    r->xScale = r->yScale = 0.8;
    r->alpha = 0.5;
    r->name = "ruler";
    r->onTouch([this](const engine::TouchEvent& e) { return touchRuler(e); });
    ruler = r;
}

bool Length::touchRuler(const engine::TouchEvent& e) {
    auto& touches = app_.engine().touches();
    switch (e.phase) {
        case engine::TouchPhase::Began: touches.setFocus(ruler.get()); break;
        case engine::TouchPhase::Moved:
            // Only the height follows the finger, and a finger within 100 units of the top or
            // bottom edge leaves the ruler where it was.
            if (e.y >= 100 && e.y <= app_.screen.dH - 100) ruler->y = e.y;
            break;
        default: touches.setFocus(nullptr); break;
    }
    return true;
}

bool Length::overTrash(double x, double y) const {
    return trash && engine::TouchDispatcher::contains(*trash, x, y);
}

bool Length::touch(int id, const engine::TouchEvent& e) {
    auto& touches = app_.engine().touches();
    // releasePieces() empties bars, so a touch arriving after it must stop here before the vector
    // is indexed.
    if (id > static_cast<int>(bars.size())) return true;
    Bar& bar = bars[id - 1];
    if (bar.inTrash) return true;
    auto& shape = bar.shape;
    switch (e.phase) {
        case engine::TouchPhase::Began: touches.setFocus(shape.get()); break;
        case engine::TouchPhase::Moved:
            // The anchor is the left edge, so half the width is taken off to keep the bar's middle
            // under the finger.
            shape->x = e.x - shape->w / 2;
            shape->y = e.y;
            break;
        default: {
            touches.setFocus(nullptr);
            // The drop is judged where the finger lets go, not where the bar's body lies.
            if (!overTrash(e.x, e.y)) {
                shape->x = bar.storeX;
                shape->y = bar.storeY;
                break;
            }
            // A wrong bar goes back to its stored place and stays draggable, and the count is
            // unchanged.
            if (bar.value != chosenValue) {
                shape->x = bar.storeX;
                shape->y = bar.storeY;
                verdict(false);
                break;
            }
            // Marked before the shrinking starts, so further touches on this bar are ignored and
            // it cannot be counted twice.
            bar.inTrash = true;
            shape->clearListeners();
            ++count;
            sendScene("particles", {{"x", trash->x}, {"y", trash->y}});
            tween(shape, {.x = trash->x, .y = trash->y, .alpha = 0.0, .xScale = 0.1, .yScale = 0.1},
                  {.time = 500, .easing = engine::easing::inQuad});
            if (count == numberOfRepeats && state_ == State::Asking) verdict(true);
            break;
        }
    }
    return true;
}

void Length::verdict(bool right) {
    sendVerdict(right);
    if (right) finishAfter(2500);
}

void Length::releasePieces() {
    bars.clear();
    trash.reset();
    ruler.reset();
}

}  // namespace Classes::Game::Math::Measurement
