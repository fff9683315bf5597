/*
 * Runs a spelling round in which scattered letter images are dragged into a row of boxes.
 * startGame picks a word, then createAnswerWord fills the boxes and createRandomLetters copies its
 * letters from them, so that order must hold. A touch drags one letter by its centre offset and
 * judgeDrop decides on release: a match glides into its box, anything else shakes back to where it
 * was picked up. When the last box fills, a chain of timers plays the particles, bounces and reads
 * the letters, says the word and cleans up.
 */
#include "Classes/Game/Grammar/Spelling.h"
#include "Classes/Game/ActivityTable.h"

#include "App.h"
#include "Classes/Game/Words.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Classes::Game::Grammar {

namespace {
constexpr const char* kPlayImage = "images/gamescreen/play-circle-btn.png";
constexpr double kPlaySize = 120;  // the play button's own size; shown at 0.6 of it
}  // namespace

Spelling::Spelling(App& app) : GameActivity(app, activityRow<Spelling>()) {}

// Picks the row by length, with lengths outside 3 to 10 using the nearest one. Longer words get a
// smaller step so they still fit: five letters start at 0.26 and end at 0.26 + 4 * 0.12 = 0.74 of
// the width.
Spelling::RowLayout Spelling::rowLayout(int n) {
    static const RowLayout kRows[] = {
        {0.375, 0.12, 110}, {0.325, 0.12, 110}, {0.26, 0.12, 110}, {0.2, 0.12, 110},
        {0.15, 0.12, 110},  {0.08, 0.12, 110},  {0.12, 0.095, 85}, {0.075, 0.095, 85},
    };
    return kRows[std::clamp(n, 3, 10) - 3];
}

std::string Spelling::letterImage(const std::string& upper) { return "images/letters/" + upper + ".png"; }

void Spelling::startGame() {
    const double W = app_.screen._W, H = app_.screen._H;
    auto& list = Words::get().spelling;
    group->isVisible = true;
    // The shared touch gate is closed by this activity's own right answer; a question never
    // begins with it closed, whatever the last one left behind.
    (*app_.ztSettings)["piecesTouchable"] = true;
    // Draws again while the word has fewer than three letters, the shortest length rowLayout has a
    // row for. The list must hold at least one longer word, or this loop never ends.
    do {
        randomWord = app_.randomInt(1, static_cast<int>(list.size()));
    } while (list[randomWord - 1].size() <= 2);
    word_ = list[randomWord - 1];
    wordLength = static_cast<int>(word_.size());
    boxes.assign(wordLength, Box{});
    letters.clear();

    auto play = engine::newImage(group.get(), kPlayImage, 0.1 * W, 0.25 * H, kPlaySize, kPlaySize);
    play->xScale = play->yScale = 0.6;
    play->name = "spellingPlay";
    play->onTap([this](const engine::TouchEvent&) {
        sendApp(voicePhase(), {{"word", word_}});
        return true;
    });
    // A press on the button is the button's: a letter lying beneath it is not picked up.
    play->onTouch([](const engine::TouchEvent&) { return true; });

    createAnswerWord();
    createRandomLetters();
    sendApp(voicePhase(), {{"word", word_}});
    sendTitle("Spelling");
}

void Spelling::createAnswerWord() {
    const double W = app_.screen._W, H = app_.screen._H;
    auto row = rowLayout(wordLength);
    for (int k = 1; k <= wordLength; ++k) {
        auto& b = boxes[k - 1];
        b.x = (row.first + (k - 1) * row.step) * W;
        b.y = 0.4 * H;
        // The cast to unsigned char comes first because toupper is undefined for negative char
        // values.
        b.letter = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(word_[k - 1]))));
        auto r = engine::newRect(group.get(), b.x, b.y, row.side, row.side, engine::Color{1, 1, 1, 0.1f}, 10);
        r->stroke = engine::Color{1, 1, 1, 1};
        r->strokeWidth = 5;
        r->name = "spellingBox" + std::to_string(k);
    }
}

void Spelling::createRandomLetters() {
    const double W = app_.screen._W, H = app_.screen._H;
    const double scale = wordLength <= 8 ? 0.9 : 0.7;
    letters.assign(wordLength, Letter{});
    for (int k = 1; k <= wordLength; ++k) {
        auto& l = letters[k - 1];
        l.id = k;
        l.letter = boxes[k - 1].letter;
        // Clear of the first three letters; a letter not yet scattered still counts at x = 50.
        int x;
        // Unscattered letters sit at x = 50, so with W = 1000 the first letter can't land on 100
        // to 130. From the fourth letter on, the check covers the first three but not the others,
        // which may overlap. Three letters can block up to 3 * 161 = 483 whole positions, so 0.8
        // of the width must be larger than that for the loop to end.
        bool clear;
        do {
            x = app_.randomInt(static_cast<int>(0.1 * W), static_cast<int>(0.9 * W));
            clear = true;
            for (int j = 0; j < 3 && j < wordLength; ++j)
                if (std::abs(x - letters[j].scatterX) <= 80) clear = false;
        } while (!clear);
        int y = app_.randomInt(static_cast<int>(0.25 * H), static_cast<int>(0.7 * H));
        l.image = engine::newImage(group.get(), letterImage(l.letter), x, y, 130, 130);
        l.image->xScale = l.image->yScale = scale;
        l.image->name = "spellingLetter" + std::to_string(k);
        size_t index = k - 1;
        l.image->onTouch([this, index](const engine::TouchEvent& e) { return touch(e, index); });
        // Stored after the draw, since the loop above reads these places for the letters that
        // follow.
        l.scatterX = x;
        l.scatterY = y;
    }
}

bool Spelling::touch(const engine::TouchEvent& e, size_t index) {
    if (index >= letters.size()) return true;
    auto& l = letters[index];
    auto& img = l.image;
    auto& touches = app_.engine().touches();
    switch (e.phase) {
        case engine::TouchPhase::Began:
            // The letters never wait for the sound player's gate.
            (*app_.ztSettings)["piecesTouchable"] = true;
            touches.setFocus(img.get());
            group->toFront(img.get());
            // A letter grabbed in mid-shake is off its place. With home at x = 300 and the grab at
            // 340, another wrong drop must return it to 300, or it would drift a little with each
            // grab.
            if (l.shaking) {
                // A grab stops the shake; the letter still belongs where the shake was taking it.
                app_.transitions().cancelObject(img.get());
                l.shaking = false;
                pickUpX_ = l.shakeHomeX;
                pickUpY_ = l.shakeHomeY;
            } else {
                pickUpX_ = img->x;
                pickUpY_ = img->y;
            }
            // Keeping the distance between finger and centre stops the letter from jumping under
            // the finger on the first move.
            offsetX_ = img->x - e.x;
            offsetY_ = img->y - e.y;
            break;
        case engine::TouchPhase::Moved:
            if (touches.focus() != img.get()) break;
            img->x = e.x + offsetX_;
            img->y = e.y + offsetY_;
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            if (touches.focus() != img.get()) break;
            touches.setFocus(nullptr);
            judgeDrop(index);
            break;
    }
    return true;
}

void Spelling::judgeDrop(size_t index) {
    auto& l = letters[index];
    auto img = l.image;
    int hit = 0;
    for (int k = 1; k <= wordLength; ++k) {
        auto& b = boxes[k - 1];
        // The letter's centre counts, within 50 of the box centre both ways. In long words these
        // zones can overlap: with W = 1000 and nine letters, boxes stand at 120 and 215, and a
        // letter at 168 is within reach of both, so the second one counts.
        if (std::abs(img->x - b.x) < 50 && std::abs(img->y - b.y) < 50) hit = k;  // the last box hit wins
    }
    // A drop on no box, on a filled box or on a box for another letter is wrong alike. Letters are
    // compared by character, not by id, so the two Ts of a word are interchangeable.
    if (hit == 0 || boxes[hit - 1].filled || boxes[hit - 1].letter != l.letter) {
        youGotWrong(index, pickUpX_, pickUpY_);
        return;
    }
    auto& b = boxes[hit - 1];
    // The box counts as filled at once, before the glide ends, so the last letter starts the
    // ending without waiting for its tween.
    b.filled = true;
    b.holds = img;
    img->clearListeners();
    sendApp("clickRight");
    tween(img, {.x = b.x, .y = b.y}, {.time = 300});
    if (std::all_of(boxes.begin(), boxes.end(), [](const Box& box) { return box.filled; })) youGotItRight();
}

void Spelling::youGotWrong(size_t index, double x, double y) {
    auto& l = letters[index];
    auto img = l.image;
    sendVerdict(false);
    l.shaking = true;
    l.shakeHomeX = x;
    l.shakeHomeY = y;
    // Six steps of 140 ms swing around the home x at the height of the drop. The seventh starts at
    // 840 ms, brings back both x and y, and ends the shake at 980 ms.
    const double xs[] = {x - 50, x + 50, x - 50, x + 50, x - 50, x + 50};
    for (int i = 0; i < 6; ++i)
        tween(img, {.x = xs[i]},
              {.time = 140, .delay = 140.0 * i, .easing = i < 2 ? engine::easing::linear : engine::easing::outQuad});
    tween(img, {.x = x, .y = y}, {.time = 140, .delay = 140.0 * 6, .onComplete = [this, index] {
              if (index < letters.size()) letters[index].shaking = false;
          }});
}

void Spelling::youGotItRight() {
    const double W = app_.screen._W, H = app_.screen._H;
    (*app_.ztSettings)["piecesTouchable"] = false;
    sendVerdict(true);
    state_ = State::Finishing;
    after(1800, [this, W, H] {
        sendScene("particles", {{"x", 0.5 * W}, {"y", 0.4 * H}});
        sendApp("onParticleWin");
    });
    bounceAnswers();
}

void Spelling::bounceAnswers() {
    const double H = app_.screen._H;
    const int n = wordLength;
    for (int b = 1; b <= n; ++b) {
        // Letters follow 800 ms apart, longer than the 600 ms a bounce takes down and up. For
        // three letters they start at 3800, 4600 and 5400 ms, the word comes at 6200 and the
        // cleanup at 8400.
        after(3000 + b * 800, [this, b, H] {
            auto& box = boxes[b - 1];
            if (!box.holds) return;
            std::string lower(1, static_cast<char>(std::tolower(static_cast<unsigned char>(box.letter[0]))));
            sendApp("onLetter", {{"letter", lower}});
            auto img = box.holds;
            tween(img, {.y = 0.45 * H}, {.time = 300, .onComplete = [this, img, H] {
                      tween(img, {.y = 0.4 * H}, {.time = 300});
                  }});
        });
    }
    after(3000 + n * 800 + 800, [this] { sendApp("spellingWord", {{"word", word_}}); });
    after(3000 + n * 800 + 3000, [this] { cleanUp(); });
}

}  // namespace Classes::Game::Grammar
