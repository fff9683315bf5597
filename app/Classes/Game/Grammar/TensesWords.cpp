/*
 * Builds a fill-in question from one drawn entry: the sentence with its blanks, four word buttons
 * in random order and a title for the tense. item() reads the entry through the index that start()
 * draws, so the draw comes before showSentence() and createChoices(). The entry's first answer
 * string is the missing word, the second its tense. Both sentence layouts keep their pieces in
 * textObjectsArray, and each removes what the array still holds before it fills it again.
 */
#include "Classes/Game/Grammar/TensesWords.h"
#include "Classes/Game/ActivityTable.h"

#include "App.h"

#include <algorithm>

namespace Classes::Game::Grammar {

TensesWords::TensesWords(App& app) : Tenses(app, activityRow<TensesWords>(), 2500) {}

std::string TensesWords::titleOf(const std::string& tense) {
    if (tense == "past") return "Past Tense";
    if (tense == "present") return "Present Tense";
    if (tense == "future") return "Future Tense";
    return "";
}

void TensesWords::start() {
    auto& list = Sentences::get().tensesWords;
    group->isVisible = true;
    options.clear();
    entry = app_.randomInt(1, static_cast<int>(list.size()));
    showSentence(item());
    createChoices();
    // The tense is optional: with fewer than two answer strings it is empty, and titleOf() then
    // gives an empty title.
    const std::string tense = item().answer.size() > 1 ? item().answer[1] : "";
    (*app_.ztSettings)["typeWordTense"] = tense;
    sendApp(voicePhase(), {{"type", "word"}, {"word", tense}});
    sendTitle(titleOf(tense));
}

void TensesWords::showSentence(const TenseWord& it) {
    const double W = app_.screen.dW, H = app_.screen.dH;
    for (auto& o : textObjectsArray) o->removeSelf();
    textObjectsArray.clear();
    const std::string missing = it.answer.empty() ? "" : it.answer[0];
    // Runs in step with textObjectsArray, one flag for each word, so the same index finds a piece
    // and its flag.
    std::vector<bool> blank;
    for (auto& w : it.sentence) {
        if (w == missing) {
            auto bar = engine::newRect(group.get(), 0, 0, 0.2 * W, 5, engine::Color{0, 0, 0, 1});
            bar->stroke = engine::Color{0, 0, 0, 1};
            bar->strokeWidth = 1;
            bar->name = "tenseBlank";
            textObjectsArray.push_back(bar);
            blank.push_back(true);
        } else {
            textObjectsArray.push_back(wordText(w, 60));
            blank.push_back(false);
        }
    }
    // The layout sets each piece's y, so the blanks can be lowered only after it.
    twoLineLayout(textObjectsArray, app_.screen._W / 2, 0.275 * H, 0.4 * H);
    // A blank stands 0.09 below the words of its line, where the writing line would be.
    for (size_t i = 0; i < textObjectsArray.size(); ++i)
        if (blank[i]) textObjectsArray[i]->y += 0.09 * H;
}

void TensesWords::createChoices() {
    const double W = app_.screen.dW, H = app_.screen.dH;
    std::vector<int> drawn;
    for (int s = 1; s <= 4; ++s) {
        int c;
        // Redrawing until the number is new turns the draws into a shuffle of 1 to 4, which puts
        // each choice on one button.
        do {
            c = app_.randomInt(1, 4);
        } while (std::find(drawn.begin(), drawn.end(), c) != drawn.end());
        drawn.push_back(c);
        const std::string& choice = item().choices[c - 1];
        // Odd draws go left and the first two go on the upper row: s = 3 lands at 0.4 W - 100 and
        // 0.78 H, the lower left.
        double x = (s % 2 == 1 ? 0.4 : 0.8) * W - 100;
        double y = (s <= 2 ? 0.65 : 0.78) * H;
        addButton(choice, choice, x, y);
    }
}

void TensesWords::showCorrectSentence() {
    const double H = app_.screen.dH;
    for (auto& o : textObjectsArray) o->removeSelf();
    textObjectsArray.clear();
    for (auto& w : item().sentence) textObjectsArray.push_back(wordText(w, 60));
    twoLineLayout(textObjectsArray, app_.screen._W / 2, 0.375 * H, 0.5 * H);
}

bool TensesWords::isRight(const std::string& answer) const {
    return !item().answer.empty() && answer == item().answer[0];
}

void TensesWords::particlesAfterRight(const Button& b) {
    Tenses::particlesAfterRight(b);
    sendScene("particles", {{"x", 0.5 * app_.screen.dW}, {"y", 0.5 * app_.screen.dH}});
}

}  // namespace Classes::Game::Grammar
