/*
 * Runs a four-bubble question through the subclass's hooks: the values are drawn first, because
 * the text, extras and bubbles read them. Bubbles, labels and pies lie in three vectors kept in
 * step, at slot - 1, with a null pie where a slot has none. A repeating timer makes the slots
 * appear one by one, and tap() lets a bubble through to verdict() only once it has begun to grow.
 * A right verdict stops that timer, fades the other slots and finishes the question.
 */
#include "Classes/Game/Math/DecimalsFractions/BubbleBoard.h"

#include "App.h"
#include "Classes/Game/Math/DecimalsFractions/Pie.h"
#include "Classes/Game/Math/MathText.h"

namespace Classes::Game::Math::DecimalsFractions {

BubbleBoard::BubbleBoard(App& app, const ActivityRow& row, BubbleLook look) : GameActivity(app, row), look_(look) {}

engine::Point BubbleBoard::slotCentre(App& app, int slot) {
    const double H = app.screen.dH;
    // Odd slots stand on the left and the first two on the upper row: slot 3 is at x = 240, y =
    // 0.65 H.
    return {slot % 2 == 1 ? 240.0 : 780.0, (slot <= 2 ? 0.3 : 0.65) * H};
}

void BubbleBoard::start() {
    group->isVisible = true;
    drawValues();
    createInstruction();
    drawExtras();
    createOptions();
    sendTitle("Decimals and Fractions");
}

void BubbleBoard::createOptions() {
    options.clear();
    optionsText.clear();
    optionsObject.clear();
    armChoices(4);
    popped_ = 0;
    for (int i = 1; i <= 4; ++i) {
        engine::Point c = slotCentre(app_, i);
        auto bubble = engine::newImage(group.get(), "images/objects/bubble4.png", c.x, c.y, 250, 250);
        bubble->name = "bubble" + std::to_string(i);
        auto label = bubbleLabel(group.get(), labelOf(i), look_.labelSize, c.x, c.y + look_.labelDy);
        label->name = "bubbleText" + std::to_string(i);
        for (auto* piece : {static_cast<engine::DisplayObject*>(bubble.get()), static_cast<engine::DisplayObject*>(label.get())}) {
            // Scale zero is more than a look: tap() reads the bubble's scale to tell whether its
            // turn has come.
            piece->xScale = piece->yScale = 0;
            piece->alpha = 0;
        }
        engine::GroupPtr pie;
        if (auto f = pieOf(i)) {
            pie = engine::newGroup(group.get(), "bubblePie" + std::to_string(i));
            createFraction(app_, pie.get(), *f, c.x, c.y + 42.5, 0.4);
            // The pie is hidden by alpha alone and keeps its scale, so its appearance below tweens
            // only alpha.
            pie->alpha = 0;
        }
        // The label and the pie take no taps: a tap on them reaches the bubble beneath.
        bubble->onTap([this, i](const engine::TouchEvent&) {
            tap(i);
            return true;
        });
        options.push_back(bubble);
        optionsText.push_back(label);
        // Pushed even when null, so that the index still matches the other two vectors.
        optionsObject.push_back(pie);
    }
    // Firings come 500 apart and each growth takes 300, so one slot is at full size before the
    // next begins.
    appearTimer = app_.timers().every(
        500,
        [this] {
            int k = ++popped_;
            if (k > 4) return;
            engine::TweenOptions grow{.time = 300, .easing = engine::easing::inQuad};
            tween(options[k - 1], {.alpha = 1.0, .xScale = 1.0, .yScale = 1.0}, grow);
            tween(optionsText[k - 1], {.alpha = 1.0, .xScale = 1.0, .yScale = 1.0}, grow);
            if (optionsObject[k - 1]) tween(optionsObject[k - 1], {.alpha = 1.0}, grow);
        },
        4, this);
}

std::vector<engine::DisplayPtr> BubbleBoard::piecesOf(int slot, bool withBubble) const {
    std::vector<engine::DisplayPtr> out;
    if (withBubble) out.push_back(options[slot - 1]);
    out.push_back(optionsText[slot - 1]);
    if (optionsObject[slot - 1]) out.push_back(optionsObject[slot - 1]);
    return out;
}

// The order of the checks matters: takeChoice() comes last, so a tap on a bubble that has not
// begun to grow never reaches it.
void BubbleBoard::tap(int slot) {
    // After the right answer, and for a bubble already judged or not yet grown, a tap does nothing.
    if (state_ != State::Asking || options[slot - 1]->xScale <= 0 || !takeChoice(slot)) return;
    verdict(slot == positionOfAnswer, slot);
}

void BubbleBoard::verdict(bool right, int slot) {
    if (!right) {
        sendVerdict(false, "miniWrong");
        wrongDrop(piecesOf(slot));
        return;
    }
    if (look_.winBeforeCorrect) {
        sendVerdict(true, "onParticleWin");
    } else {
        sendApp("onCorrectAnswer");
        sendApp("onParticleWin");
        app_.app.dispatch("onQVState", "onCorrectAnswer",
                          {{"exerciseId", exerciseId()}, {"exerciseGroup", exerciseGroup()}, {"exerciseGrade", exerciseGrade()}});
    }
    // The answer is given: bubbles that have not popped in yet stay hidden.
    app_.timers().cancel(appearTimer);
    appearTimer = {};
    engine::TweenOptions fade{.time = 500, .easing = engine::easing::inQuad};
    for (int i = 1; i <= 4; ++i) {
        if (i == slot) continue;
        // A slot still growing has a tween towards alpha 1, which must be cancelled or it would
        // work against the fade.
        for (auto& piece : piecesOf(i)) {
            app_.transitions().cancelObject(piece.get());
            tween(piece, {.alpha = 0.0}, fade);
        }
    }
    // The tapped slot's label and pie are left out of the fade, so the answer stays readable after
    // its bubble has burst.
    auto bubble = options[slot - 1];
    app_.transitions().cancelObject(bubble.get());
    engine::Point c = slotCentre(app_, slot);
    // The callback holds its own copies of the bubble and its centre, so it does not depend on
    // options, which releasePieces() empties.
    tween(bubble, {.alpha = 1.0, .xScale = 1.3, .yScale = 1.3},
          {.time = 500, .easing = engine::easing::inQuad, .onComplete = [this, bubble, c] {
               bubble->alpha = 0;
               sendScene("particles", {{"x", c.x}, {"y", c.y}});
           }});
    finishAfter(1500);
}

void BubbleBoard::releasePieces() {
    options.clear();
    optionsText.clear();
    optionsObject.clear();
    appearTimer = {};
}

}  // namespace Classes::Game::Math::DecimalsFractions
