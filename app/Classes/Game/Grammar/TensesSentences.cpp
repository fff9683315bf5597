/*
 * Draws one random sentence from the shared list and offers three fixed tense names to tap. The
 * index drawn in start() picks both the sentence on show and the tense that isRight() compares
 * with, so it must be set before either is used.
 */
#include "Classes/Game/Grammar/TensesSentences.h"
#include "Classes/Game/ActivityTable.h"

#include "App.h"
#include "Classes/Game/Sentences.h"

namespace Classes::Game::Grammar {

TensesSentences::TensesSentences(App& app) : Tenses(app, activityRow<TensesSentences>(), 2000) {}

void TensesSentences::start() {
    auto& list = Sentences::get().tensesSentences;
    group->isVisible = true;
    options.clear();
    entry = app_.randomInt(1, static_cast<int>(list.size()));
    sendApp(voicePhase(), {{"type", "sentences"}});
    sendTitle("Choose the answer..");
    showSentence();
    createChoices();
}

void TensesSentences::showSentence() {
    const double H = app_.screen.dH;
    std::vector<engine::DisplayPtr> pieces;
    for (auto& w : Sentences::get().tensesSentences[entry - 1].sentence) pieces.push_back(wordText(w, 65));
    twoLineLayout(pieces, app_.screen._W / 2, 0.325 * H, 0.45 * H);
}

void TensesSentences::createChoices() {
    const double W = app_.screen.dW, H = app_.screen.dH;
    static const char* kLabels[] = {"Present", "Past", "Future"};
    static const char* kAnswers[] = {"present", "past", "future"};
    // The x values are 0.3, 0.6 and 0.9 of the width, each less 100: a width of 1000 gives 200,
    // 500 and 800.
    for (int i = 1; i <= 3; ++i) addButton(kLabels[i - 1], kAnswers[i - 1], 0.3 * i * W - 100, 0.78 * H);
}

bool TensesSentences::isRight(const std::string& answer) const {
    auto& tense = Sentences::get().tensesSentences[entry - 1].tense;
    // Only the first tense of the entry counts; an entry without one makes every button wrong.
    return !tense.empty() && answer == tense.front();
}

}  // namespace Classes::Game::Grammar
