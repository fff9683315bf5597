#pragma once
// Tense of a sentence: a sentence stands in the middle; the child taps "Present", "Past" or
// "Future".
#include "Classes/Game/Grammar/Tenses.h"

namespace Classes::Game::Grammar {

class TensesSentences : public Tenses {
public:
    explicit TensesSentences(App& app);

    void start() override;
    void showSentence();
    void createChoices();

    int entry = 0;  // position in the list, from 1

protected:
    bool isRight(const std::string& answer) const override;
};

}  // namespace Classes::Game::Grammar
