#pragma once
// Fill the blank: a sentence stands with one word left out, the title names a tense, and the
// child taps the word of that tense among four; the sentence is then shown whole.
#include "Classes/Game/Grammar/Tenses.h"
#include "Classes/Game/Sentences.h"

namespace Classes::Game::Grammar {

class TensesWords : public Tenses {
public:
    explicit TensesWords(App& app);

    void start() override;
    // Draws the sentence with a blank bar in place of every copy of the missing word.
    void showSentence(const TenseWord& item);
    void createChoices();
    void showCorrectSentence();

    static std::string titleOf(const std::string& tense);

    int entry = 0;  // position in the list, from 1
    std::vector<engine::DisplayPtr> textObjectsArray;

protected:
    bool isRight(const std::string& answer) const override;
    void onRightTap() override { showCorrectSentence(); }
    void particlesAfterRight(const Button& b) override;

private:
    const TenseWord& item() const { return Sentences::get().tensesWords[entry - 1]; }
};

}  // namespace Classes::Game::Grammar
