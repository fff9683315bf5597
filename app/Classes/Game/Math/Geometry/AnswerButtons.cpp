/*
 * Lays out a row of answer buttons and judges the taps on them. createButtons arms one choice per
 * label and hooks each button to tap, which compares an accepted choice with positionOfAnswer and
 * hands the outcome to verdict. A subclass has to set positionOfAnswer, counted from 1 in the
 * order of its labels, before taps arrive.
 */
#include "Classes/Game/Math/Geometry/AnswerButtons.h"

#include "App.h"

namespace Classes::Game::Math::Geometry {

const engine::Color kBoxColours[3] = {{0.3f, 0.8f, 1, 1}, {0.3f, 1, 0.8f, 1}, {1, 0.3f, 0.8f, 1}};
const engine::Color kPolygonColours[3] = {{0.5f, 0.8f, 1, 1}, {0.5f, 1, 0.8f, 1}, {1, 0.5f, 0.8f, 1}};

void AnswerButtons::createButtons(const std::vector<std::string>& labels, const std::vector<double>& xs,
                                  double labelSize) {
    const double y = 0.775 * app_.screen.dH;
    // Old pointers go first: verdict looks pieces up at slot - 1, and a leftover entry would shift
    // them.
    options.clear();
    optionsText.clear();
    armChoices(static_cast<int>(labels.size()));
    // xs must hold an entry for each label, as both are read at the same index.
    for (size_t i = 0; i < labels.size(); ++i) {
        int slot = static_cast<int>(i) + 1;
        auto button = engine::newImage(group.get(), "images/gamescreen/rect-btn.png", xs[i], y, 250, 150);
        button->xScale = 0.8;
        button->yScale = 0.6;
        button->name = "answerBtn" + std::to_string(slot);
        auto label = engine::newText(group.get(), labels[i], "GROBOLD", labelSize, xs[i], y, engine::Color{1, 1, 1, 1});
        label->name = "answerText" + std::to_string(slot);
        // The label takes no taps: a tap on it reaches the button beneath.
        button->onTap([this, slot](const engine::TouchEvent&) {
            tap(slot);
            return true;
        });
        options.push_back(button);
        optionsText.push_back(label);
    }
}

void AnswerButtons::tap(int slot) {
    // Once the right answer is given, or for a button already judged, a tap does nothing.
    if (!takeChoice(slot)) return;
    bool right = slot == positionOfAnswer;
    verdict(right, slot);
    if (right) {
        auto& b = options[slot - 1];
        sendScene("particles", {{"x", b->x}, {"y", b->y}});
    }
}

void AnswerButtons::verdict(bool right, int slot) {
    auto button = options[slot - 1];
    if (!right) {
        sendVerdict(false);
        // Button and label are separate objects, so both are passed to fall together.
        wrongDrop({button, optionsText[slot - 1]});
        return;
    }
    sendVerdict(true);
    tween(button, {.rotation = 1080.0}, {.time = 500});
    bob(button, 5);
    // Only a right answer schedules the end; after a wrong one the other buttons stay in play.
    finishAfter(1500);
}

void AnswerButtons::releasePieces() {
    options.clear();
    optionsText.clear();
}

}  // namespace Classes::Game::Math::Geometry
