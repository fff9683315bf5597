#pragma once
// Spelling: a voice says a word; the child drags its scattered letters into a row of boxes,
// one per letter. When all are in, the letters are read out and the word is said again.
#include "Classes/Game/GameActivity.h"

#include <string>
#include <vector>

namespace Classes::Game::Grammar {

class Spelling : public GameActivity {
public:
    struct Box {
        double x = 0, y = 0;
        std::string letter;  // upper case
        bool filled = false;
        engine::DisplayPtr holds;
    };
    struct Letter {
        int id = 0;
        std::string letter;  // upper case
        engine::DisplayPtr image;
        double scatterX = 50, scatterY = 50;
        bool shaking = false;
        double shakeHomeX = 0, shakeHomeY = 0;  // where a shake ends
    };

    explicit Spelling(App& app);

    void start() override { startGame(); }
    void startGame();
    void createAnswerWord();
    void createRandomLetters();
    bool touch(const engine::TouchEvent& e, size_t letter);
    void youGotWrong(size_t letter, double x, double y);
    void youGotItRight();
    void bounceAnswers();

    // The box row for a word of the given length: first centre and step as fractions of the
    // width, and the box side.
    struct RowLayout {
        double first, step, side;
    };
    static RowLayout rowLayout(int letters);
    static std::string letterImage(const std::string& upper);

    const std::string& word() const { return word_; }
    int randomWord = 0;
    int wordLength = 0;
    std::vector<Box> boxes;
    std::vector<Letter> letters;

private:
    void judgeDrop(size_t letter);

    std::string word_;
    double pickUpX_ = 0, pickUpY_ = 0, offsetX_ = 0, offsetY_ = 0;
};

}  // namespace Classes::Game::Grammar
