/*
 * Runs a seven-balloon question whose numbers, wording and right value come from the subclass.
 * start() draws the numbers first, since the choices are built around rightValue(), and the
 * choices before the balloons, whose labels print them. Slots count from 1, so choices, balloons_
 * and balloonsText_ are read at slot - 1. tap() passes a slot that takeChoice() accepts to
 * verdict(), which either drops that one balloon or ends the question.
 */
#include "Classes/Game/Math/Balloons.h"

#include "App.h"
#include "Classes/Game/Math/Choices.h"

namespace Classes::Game::Math {

Balloons::Balloons(App& app, const ActivityRow& row, BalloonLook look) : GameActivity(app, row), look_(std::move(look)) {}

void Balloons::start() {
    group->isVisible = true;
    choices.fill(0);
    drawNumbers();
    drawChoices();
    createBalloons();
    createQuestions();
    sendTitle(look_.title);
    sendApp(voicePhase());
}

void Balloons::drawChoices() {
    positionOfAnswer = app_.randomInt(1, 7);
    // Wrong values come from 1 to 10000 and differ from the answer and from each other. With
    // answer 12 in slot 3, slots 1 and 2 are drawn, slot 3 gets 12, and slots 4 to 7 are drawn
    // again.
    fillChoices(choices, rightValue(), positionOfAnswer, [this] { return app_.randomInt(1, 10000); });
}

void Balloons::questionLine(const std::string& text, double size, double y) {
    auto t = engine::newText(group.get(), text, "Mermaid", size, 0.5 * app_.screen.dW, y, engine::Color{0, 0, 0, 1});
    t->emboss = engine::Color{1, 1, 1, 1};
    t->name = "questionText";
}

void Balloons::createBalloons() {
    const double W = app_.screen.dW, H = app_.screen.dH;
    balloons_.clear();
    balloonsText_.clear();
    armChoices(7);
    for (int i = 1; i <= 7; ++i) {
        auto balloon = engine::newImage(group.get(), "images/objects/bubble4.png", 0.5 * W, 1.2 * H, 200, 200);
        balloon->name = "balloon" + std::to_string(i);
        auto label = engine::newText(group.get(), std::to_string(choices[i - 1]), "GROBOLD", look_.numberSize, 0.5 * W,
                                     1.2 * H, engine::Color{1, 0.4118f, 0.7059f, 1});
        label->emboss = engine::Color{1, 1, 1, 1};
        label->name = "balloonText" + std::to_string(i);
        // The label takes no taps: a tap on it reaches the balloon beneath.
        balloon->onTap([this, i](const engine::TouchEvent&) {
            tap(i);
            return true;  // one tap judges only the topmost balloon under the finger
        });
        // Four balloons stand above and three below: slots 1 to 4 run from 0.17 W to 0.83 W, slots
        // 5 to 7 from 0.28 W to 0.74 W.
        double x = i <= 4 ? (0.22 * i - 0.05) * W : (0.05 + 0.23 * (i - 4)) * W;
        double y = (i <= 4 ? look_.upperY : look_.lowerY) * H;
        // Balloon and label are separate objects; the same target, time and easing keep the number
        // on its balloon during the rise.
        tween(balloon, {.x = x, .y = y}, {.time = 800, .easing = engine::easing::inQuad});
        tween(label, {.x = x, .y = y}, {.time = 800, .easing = engine::easing::inQuad});
        balloons_.push_back(balloon);
        balloonsText_.push_back(label);
    }
}

void Balloons::tap(int slot) {
    // Once the question is answered, or for a balloon already judged, a tap does nothing.
    if (!takeChoice(slot)) return;
    bool right = slot == positionOfAnswer;
    verdict(right, slot);
    if (right) sendScene("particles", {{"x", 0.5 * app_.screen.dW}, {"y", 0.5 * app_.screen.dH}});
}

void Balloons::verdict(bool right, int slot) {
    const double W = app_.screen.dW, H = app_.screen.dH;
    auto& balloon = balloons_[slot - 1];
    auto& label = balloonsText_[slot - 1];
    if (!right) {
        sendVerdict(false, "miniWrong");
        wrongDrop({balloon, label});
        return;
    }
    sendVerdict(true, "onParticleWin");
    // The balloons can be tapped while still rising, so running tweens are cancelled first;
    // otherwise they would compete with the closing ones for the same x and y.
    for (auto& piece : balloons_) app_.transitions().cancelObject(piece.get());
    for (auto& piece : balloonsText_) app_.transitions().cancelObject(piece.get());
    engine::TweenOptions opt{.time = 500, .easing = engine::easing::inQuad};
    tween(balloon, {.x = 0.5 * W, .y = 0.525 * H, .xScale = look_.endScale, .yScale = look_.endScale}, opt);
    tween(label, {.x = 0.5 * W, .y = 0.525 * H, .xScale = 1.3, .yScale = 1.3}, opt);
    for (int i = 1; i <= 7; ++i) {
        if (i == slot) continue;
        tween(balloons_[i - 1], {.x = 0.5 * W, .y = 1.2 * H, .alpha = 0.0}, opt);
        tween(balloonsText_[i - 1], {.y = 1.2 * H, .alpha = 0.0}, opt);
    }
    finishAfter(1500);
}

}  // namespace Classes::Game::Math
