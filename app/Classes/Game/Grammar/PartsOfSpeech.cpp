/*
 * Lets words fall in four columns while the child taps one of the kind asked for. For each column,
 * randomWords holds a 1-based row of the word table, with 0 for a free column, and falling holds
 * the text on screen; the two must change together. start fills the columns and asks for a kind,
 * and tap judges against text, the label last asked for. A right tap either ends the question or
 * asks again and refills the column; a word that falls off the bottom is replaced without a
 * verdict.
 */
#include "Classes/Game/Grammar/PartsOfSpeech.h"
#include "Classes/Game/ActivityTable.h"

#include "App.h"
#include "Classes/Game/Grammar/TextMetrics.h"

#include <algorithm>
#include <cctype>

namespace Classes::Game::Grammar {

namespace {
constexpr const char* kPauseImage = "images/gamescreen/pause-circle-btn.png";
constexpr const char* kPlayImage = "images/gamescreen/play-circle-btn.png";
const engine::Color kBlack{0, 0, 0, 1};

// kind is the key used in the word table and in events, label is what the child sees, and prefix
// carries the article and the space before the label.
struct KindRow {
    const char* kind;
    const char* label;
    const char* prefix;
};
constexpr KindRow kKinds[] = {
    {"verb", "Verb", "Tap a "},          {"preposition", "Preposition", "Tap a "}, {"noun", "Noun", "Tap a "},
    {"adjective", "Adjective", "Tap an "}, {"adverb", "Adverb", "Tap an "},
};

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
}  // namespace

// Each kind must match a key in kKinds, or the label and the article fall back to defaults.
const std::array<PartsOfSpeech::Word, 10> PartsOfSpeech::words = {{
    {"down", "preposition"},
    {"flower", "noun"},
    {"walk", "verb"},
    {"pretty", "adjective"},
    {"tree", "noun"},
    {"drink", "verb"},
    {"below", "preposition"},
    {"little", "adjective"},
    {"often", "adverb"},
    {"quickly", "adverb"},
}};

std::string PartsOfSpeech::labelOf(const std::string& kind) {
    for (auto& k : kKinds)
        if (kind == k.kind) return k.label;
    return kind;
}

std::string PartsOfSpeech::prefixOf(const std::string& kind) {
    for (auto& k : kKinds)
        if (kind == k.kind) return k.prefix;
    return "Tap a ";
}

PartsOfSpeech::PartsOfSpeech(App& app) : GameActivity(app, activityRow<PartsOfSpeech>()) {}

bool PartsOfSpeech::endsOnRightTap() const {
    // Only the subject's own route plays on for good; every mixed value ends the question,
    // so a mixed run never waits on a question that cannot end.
    return app_.ztSettings->getString("training") != "partsOfSpeech";
}

void PartsOfSpeech::start() {
    const double W = app_.screen.dW, H = app_.screen.dH;
    group->isVisible = true;
    score = 0;
    paused = false;
    text.clear();
    // Cleared before the draws below, because drawFreeWord rejects any number still held here and
    // old words would be shut out.
    randomWords.fill(0);
    falling.fill(nullptr);
    for (int c = 0; c < 4; ++c) randomWords[c] = drawFreeWord();

    label_ = engine::newText(group.get(), "", "Mermaid", 50, 0.85 * W, 0.775 * H, kBlack);
    label_->anchorX = 1;
    label_->name = "posLabel";
    scoreText_ = engine::newText(group.get(), "", "Mermaid", 30, 0.03 * W, 0.2 * H, kBlack);
    scoreText_->anchorX = 0;
    scoreText_->name = "posScore";
    showScore();

    pauseButton();
    // Needs label_ and the drawn numbers but no falling word, so the kind can be asked before
    // showWords.
    kindOfSpeech();
    showWords();
}

int PartsOfSpeech::drawFreeWord() {
    int n;
    // The loop ends because at most three columns are taken when this is called and the table has
    // ten words.
    do {
        n = app_.randomInt(1, static_cast<int>(words.size()));
    } while (std::find(randomWords.begin(), randomWords.end(), n) != randomWords.end());
    return n;
}

void PartsOfSpeech::showScore() {
    scoreText_->text = "Score: " + std::to_string(score);
    measure(app_, *scoreText_);
}

void PartsOfSpeech::pauseButton() {
    const double W = app_.screen.dW, H = app_.screen.dH;
    pauseBtn_ = engine::newImage(group.get(), kPauseImage, 0.06 * W, 0.275 * H, 70, 70);
    pauseBtn_->name = "posPause";
    // Both buttons share one spot and one handler, and togglePause shows one of them at a time.
    playBtn_ = engine::newImage(group.get(), kPlayImage, 0.06 * W, 0.275 * H, 70, 70);
    playBtn_->name = "posResume";
    playBtn_->isVisible = false;
    for (auto& btn : {pauseBtn_, playBtn_})
        btn->onTap([this](const engine::TouchEvent&) {
            togglePause();
            return true;
        });
}

void PartsOfSpeech::togglePause() {
    // Only this activity's own movements stop: the rest of the scene (bursts, character) goes
    // on, and nothing stays frozen when the question ends while paused.
    paused = !paused;
    if (paused) app_.transitions().pauseOwner(this);
    else app_.transitions().resumeOwner(this);
    pauseBtn_->isVisible = !paused;
    playBtn_->isVisible = paused;
}

void PartsOfSpeech::kindOfSpeech() {
    // With every column free, the loop below would never end.
    if (std::all_of(randomWords.begin(), randomWords.end(), [](int n) { return n == 0; })) return;
    int column;
    do {
        // Drawing a column rather than a kind means the answer is on screen when asked, and
        // weights the kinds: with flower, tree, walk and down showing, noun comes up two times in
        // four.
        column = app_.randomInt(1, 4);
    } while (randomWords[column - 1] == 0);
    std::string kind = words[randomWords[column - 1] - 1].kind;
    text = labelOf(kind);
    label_->text = text;
    measure(app_, *label_);
    // For "adverb" the title reads "Tap an Adverb word", while the voice event carries the bare
    // key.
    sendTitle(prefixOf(kind) + text + " word");
    sendApp(voicePhase(), {{"question", kind}});
}

void PartsOfSpeech::showWords() {
    // The columns stand at 0.18, 0.39, 0.60 and 0.81 of the width, and their falls last 30000,
    // 30250, 30500 and 30750 ms, so the row slowly spreads out.
    for (int c = 1; c <= 4; ++c) dropWord(c, (-0.03 + c * 0.21) * app_.screen.dW, 50, 30000 + (c - 1) * 250);
}

void PartsOfSpeech::addWord() {
    // Takes the leftmost free column; when none is free, no word is added.
    auto it = std::find(randomWords.begin(), randomWords.end(), 0);
    if (it == randomWords.end()) return;
    int c = static_cast<int>(it - randomWords.begin()) + 1;
    *it = drawFreeWord();
    dropWord(c, (0.01 + c * 0.2) * app_.screen.dW, 45, 30000);
}

void PartsOfSpeech::dropWord(int column, double x, double size, double fallMs) {
    const double H = app_.screen.dH;
    // The column's number must be set before the call, since 0 would index before the table.
    auto& entry = words[randomWords[column - 1] - 1];
    auto word = engine::newText(group.get(), entry.word, "Mermaid", size, x, 0.05 * H, kBlack);
    word->name = std::string("posWord") + std::to_string(column);
    measure(app_, *word);
    word->onTap([this, column](const engine::TouchEvent&) {
        tap(column);
        return true;
    });
    falling[column - 1] = word;
    std::weak_ptr<engine::DisplayObject> weak = word;
    // When the fall ends, the column may already hold another word; the comparison keeps that one
    // from being cleared. The column is set to 0 before addWord, which would otherwise not find it
    // free.
    tween(word, {.y = 1.1 * H}, {.time = fallMs, .onComplete = [this, column, weak] {
              // Off the bottom: the column is free again and a new word falls; no verdict.
              if (falling[column - 1] != weak.lock()) return;
              if (auto w = weak.lock()) w->removeSelf();
              falling[column - 1] = nullptr;
              randomWords[column - 1] = 0;
              addWord();
          }});
}

void PartsOfSpeech::tap(int column) {
    auto word = falling[column - 1];
    // A free column has nothing to judge.
    if (!word || randomWords[column - 1] == 0) return;
    std::string kind = words[randomWords[column - 1] - 1].kind;
    // Both sides are lowered because text holds the label "Noun" and the table holds "noun". A
    // wrong tap leaves the word falling and tappable, each costs 50, and the score may go below
    // zero.
    if (lower(text) != lower(kind)) {
        sendVerdict(false);
        score -= 50;
        showScore();
        return;
    }
    word->clearListeners();
    // Stops the fall so the word spins where it was caught. It must precede the new tween, which
    // it would cancel as well.
    app_.transitions().cancelObject(word.get());
    std::weak_ptr<engine::DisplayObject> weak = word;
    tween(word, {.xScale = 0.1, .yScale = 0.1, .rotation = 1080}, {.time = 500, .onComplete = [weak] {
              if (auto w = weak.lock()) w->removeSelf();
          }});
    sendVerdict(true, "onParticleWin");
    sendScene("particlesTwo", {{"x", word->x}, {"y", word->y}});
    score += 100;
    showScore();
    // The column is freed before kindOfSpeech and addWord, so the caught word cannot be asked for
    // again and its place can be refilled.
    falling[column - 1] = nullptr;
    randomWords[column - 1] = 0;
    if (endsOnRightTap()) {
        // One end per question: later right taps in the last 1500 ms count, but do not
        // start another end.
        if (state_ != State::Finishing) {
            finishAfter(1500);
            (*app_.ztSettings)["cleanTimer"] = finishTimer_.id();
        }
        // No new kind or word follows on this route, so the column stays empty until the question
        // ends.
        return;
    }
    // Asked before addWord, so the new kind comes from a word already falling.
    kindOfSpeech();
    addWord();
}

}  // namespace Classes::Game::Grammar
