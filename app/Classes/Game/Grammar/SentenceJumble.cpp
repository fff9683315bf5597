/*
 * Runs a drag-and-drop round in which shuffled word cards go back into phrase order. start draws a
 * phrase, records the word each slot wants and a shuffled order, and then builds slots and cards
 * from that state. A touch moves the focused card, and its release goes through judgeDrop, which
 * locks the card into a slot or sends it home. Each locked card leads to verdict, which ends the
 * round once the n slots are done. Drops are judged on computed slot centres, not on the drawn
 * rectangles.
 */
#include "Classes/Game/Grammar/SentenceJumble.h"
#include "Classes/Game/ActivityTable.h"

#include "App.h"
#include "Classes/Game/Sentences.h"

#include <algorithm>
#include <cmath>

namespace Classes::Game::Grammar {

namespace {
constexpr const char* kCardImage = "images/gamescreen/rect-btn.png";
constexpr double kSlotW = 275, kSlotH = 100, kSlotStroke = 5;

// Slot and card places as fractions of the content size, by phrase length 3, 4, 5.
constexpr double kSlots[3][5][2] = {
    {{0.2, 0.3}, {0.5, 0.3}, {0.8, 0.3}, {0.35, 0.475}, {0.65, 0.475}},
    {{0.35, 0.3}, {0.65, 0.3}, {0.35, 0.475}, {0.65, 0.475}, {0.65, 0.475}},
    {{0.2, 0.3}, {0.5, 0.3}, {0.8, 0.3}, {0.35, 0.475}, {0.65, 0.475}},
};
// The rows for 3 and 4 words leave their last entries at zero, so a card number must stay within
// the phrase length.
constexpr double kCards[3][5][2] = {
    {{0.2, 0.73}, {0.5, 0.73}, {0.8, 0.73}},
    {{0.325, 0.63}, {0.7, 0.63}, {0.325, 0.775}, {0.7, 0.775}},
    {{0.2, 0.63}, {0.5, 0.63}, {0.8, 0.63}, {0.35, 0.775}, {0.65, 0.775}},
};
}  // namespace

SentenceJumble::SentenceJumble(App& app)
    : GameActivity(app, activityRow<SentenceJumble>()) {}

engine::Point SentenceJumble::slotCentre(int n, int k, double W, double H) {
    // Slots count from 1, the table from 0. A length outside 3 to 5 borrows the nearest row. For n
    // = 4, k = 2 and W = 1000 the x is 0.65 * 1000 = 650.
    auto& p = kSlots[std::clamp(n, 3, 5) - 3][k - 1];
    return {p[0] * W, p[1] * H};
}

engine::Point SentenceJumble::cardHome(int n, int i, double W, double H) {
    auto& p = kCards[std::clamp(n, 3, 5) - 3][i - 1];
    return {p[0] * W, p[1] * H};
}

void SentenceJumble::start() {
    auto& phrases = Sentences::get().phrases;
    group->isVisible = true;
    randomNum = app_.randomInt(1, static_cast<int>(phrases.size()));
    auto& phrase = phrases[randomNum - 1];
    n = static_cast<int>(phrase.size());
    positions.fill(0);
    done.fill(false);
    values.fill("");
    for (int i = 0; i < n && i < 5; ++i) values[i] = phrase[i];
    // Shuffles by drawing again until a number is unused. The zeros filled in above never match a
    // draw from 1 to n, so they don't block one. A phrase must not be longer than five words, the
    // size of positions.
    for (int i = 0; i < n; ++i) {
        int p;
        do {
            p = app_.randomInt(1, n);
        } while (std::find(positions.begin(), positions.end(), p) != positions.end());
        positions[i] = p;
    }
    sendApp(voicePhase());
    sendTitle("Sentences");
    createBlank();
    createOptions();
}

void SentenceJumble::createBlank() {
    const double W = app_.screen.dW, H = app_.screen.dH;
    slots.clear();
    for (int k = 1; k <= 5; ++k) {
        auto c = slotCentre(n, k, W, H);
        auto slot = engine::newRect(group.get(), c.x, c.y, kSlotW, kSlotH, engine::Color{1, 1, 1, 0.55f}, 20);
        slot->stroke = engine::Color{0, 0, 0, 1};
        slot->strokeWidth = kSlotStroke;
        slot->name = "jumbleSlot" + std::to_string(k);
        if (k > n) slot->alpha = 0;  // hidden, but still in place for drops
        slots.push_back(slot);
    }
}

void SentenceJumble::createOptions() {
    const double W = app_.screen.dW, H = app_.screen.dH;
    auto& phrase = Sentences::get().phrases[randomNum - 1];
    cards.clear();
    for (int i = 1; i <= n; ++i) {
        auto home = cardHome(n, i, W, H);
        Card c;
        // The card shows the word at its shuffled position: with positions 3, 1, 2 the first card
        // carries the third word of the phrase.
        c.id = phrase[positions[i - 1] - 1];
        c.storeX = home.x;
        c.storeY = home.y;
        c.image = engine::newImage(group.get(), kCardImage, home.x, home.y, 275, 100);
        c.image->name = "jumbleCard" + std::to_string(i);
        c.object = engine::newText(group.get(), c.id, "Mermaid", 45, home.x, home.y, engine::Color{1, 1, 1, 1});
        c.object->name = "jumbleCardText" + std::to_string(i);
        // The listener keeps the index, not a reference to the card, because push_back may move
        // the cards to new memory.
        size_t index = cards.size();
        c.image->onTouch([this, index](const engine::TouchEvent& e) { return touch(e, index); });
        cards.push_back(std::move(c));
    }
}

bool SentenceJumble::touch(const engine::TouchEvent& e, size_t index) {
    if (index >= cards.size()) return true;
    auto& c = cards[index];
    auto& touches = app_.engine().touches();
    switch (e.phase) {
        case engine::TouchPhase::Began:
            touches.setFocus(c.image.get());
            // The held card passes over the others.
            group->toFront(c.image.get());
            group->toFront(c.object.get());
            break;
        case engine::TouchPhase::Moved:
            // Only the card that took the focus at Began follows the finger; sliding over another
            // card doesn't drag that one along.
            if (touches.focus() != c.image.get()) break;
            c.image->x = c.object->x = e.x;
            c.image->y = c.object->y = e.y;
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            if (touches.focus() != c.image.get()) break;
            judgeDrop(index, e.x, e.y);
            touches.setFocus(nullptr);
            break;
    }
    return true;
}

void SentenceJumble::sendCardHome(Card& c) {
    c.image->x = c.object->x = c.storeX;
    c.image->y = c.object->y = c.storeY;
}

void SentenceJumble::judgeDrop(size_t index, double x, double y) {
    const double W = app_.screen.dW, H = app_.screen.dH;
    auto& c = cards[index];
    // Slot bounds include the outline, edges too; the first slot containing the finger counts.
    const double halfW = kSlotW / 2 + kSlotStroke / 2, halfH = kSlotH / 2 + kSlotStroke / 2;
    // Hidden slots are tried too, so a drop on one is a wrong answer, not a miss. With W = 1000
    // and n = 3, halfW is 140: slot 1 takes x from 60 to 340, slot 2 from 360 to 640.
    for (int k = 1; k <= 5; ++k) {
        auto s = slotCentre(n, k, W, H);
        if (std::abs(x - s.x) > halfW || std::abs(y - s.y) > halfH) continue;
        // Words are compared, not card numbers, so two cards with the same word fit each other's
        // slots. A filled slot refuses a second card.
        if (!done[k - 1] && !values[k - 1].empty() && c.id == values[k - 1]) {
            c.image->x = c.object->x = s.x;
            c.image->y = c.object->y = s.y;
            done[k - 1] = true;
            c.image->clearListeners();
            verdict();
        } else {
            sendVerdict(false);
            sendCardHome(c);
        }
        return;
    }
    // A drop outside the slots sends the card back without a wrong verdict.
    sendCardHome(c);
}

void SentenceJumble::verdict() {
    const double W = app_.screen.dW, H = app_.screen.dH;
    for (int k = 1; k <= n; ++k)
        if (!done[k - 1]) {
            sendApp("onParticleWin");
            return;
        }
    sendVerdict(true, "onParticleWin");
    for (int k = 1; k <= n; ++k) {
        auto s = slotCentre(n, k, W, H);
        sendScene("particles", {{"x", s.x}, {"y", s.y}});
    }
    sendScene("particles", {{"x", 0.5 * W}, {"y", 0.5 * H}});
    finishAfter(1500);
}

}  // namespace Classes::Game::Grammar
