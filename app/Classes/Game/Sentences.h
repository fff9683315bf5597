#pragma once
// The sentences the grammar activities draw from: jumble phrases and the two tense lists.
// Each word text carries its own trailing space, the last one the closing mark, so readers lay
// the texts edge to edge. Built once on first use and never changed.
#include <string>
#include <vector>

namespace Classes::Game {

using WordTexts = std::vector<std::string>;

struct TenseSentence {
    WordTexts sentence;
    std::vector<std::string> tense;  // first element: "present", "past" or "future"
};

struct TenseWord {
    WordTexts sentence;                // the whole sentence, the missing word included
    std::vector<std::string> choices;  // four choice texts, the missing word among them
    std::vector<std::string> answer;   // {the missing word, its tense "past", "present" or "future"}
};

struct Sentences {
    std::vector<WordTexts> phrases;  // 3, 4 or 5 word texts each
    std::vector<TenseSentence> tensesSentences;
    std::vector<TenseWord> tensesWords;

    static const Sentences& get();
};

}  // namespace Classes::Game
