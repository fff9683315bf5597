#pragma once
// Syllables: a word stands in capitals; the child drags circles into it, where they become
// dots between letters, and slides the dots until the word reads as its syllable split.
#include "Classes/Game/GameActivity.h"

#include <array>
#include <string>
#include <vector>

namespace Classes::Game::Grammar {

class Syllables : public GameActivity {
public:
    struct Row {
        const char* word;
        const char* split;
        int separators;
    };
    static const std::array<Row, 33> table;

    // One place of the word row: a letter, a dot, or one of the two guards at the ends.
    struct Element {
        std::string id;  // the letter, "." for a dot, "" for a guard
        engine::DisplayPtr obj;
    };

    explicit Syllables(App& app);

    void start() override;
    bool touch(const engine::TouchEvent& e, engine::DisplayObject* piece);
    void resetLetters();

    // The row as letters and dots, guards left out ("PLAY.ER").
    std::string arrangement() const;
    // Where a free circle with centre x goes: after this many elements (at least 1).
    int insertAfter(double x) const;

    int numberWord = 0;
    int numberSyllables = 0;
    bool done = false;
    bool insertDot = false;
    std::vector<std::string> wordLetters;  // the current element list: letters and "."
    std::vector<Element> row;               // guards included: slot number = index + 1
    std::vector<double> slotX;
    std::vector<engine::DisplayPtr> separator;  // the free circles
    double rowY = 0;

private:
    void layOut();
    void check();
    void dropFree(engine::DisplayObject* circle);
    int indexInRow(const engine::DisplayObject* piece) const;
    void wireDot(const engine::DisplayPtr& dot);

    double grabDX_ = 0, grabDY_ = 0;
};

}  // namespace Classes::Game::Grammar
