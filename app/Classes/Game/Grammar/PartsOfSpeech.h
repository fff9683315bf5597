#pragma once
// Parts of speech: four words fall down the screen in four columns; the child taps a word of
// the asked kind (noun, verb, ...). Outside the mixed run the game goes on until Home.
#include "Classes/Game/GameActivity.h"

#include <array>
#include <string>

namespace Classes::Game::Grammar {

class PartsOfSpeech : public GameActivity {
public:
    struct Word {
        const char* word;
        const char* kind;
    };
    static const std::array<Word, 10> words;
    // The label of a kind ("Verb") and the start of its title ("Tap a ").
    static std::string labelOf(const std::string& kind);
    static std::string prefixOf(const std::string& kind);

    explicit PartsOfSpeech(App& app);

    void start() override;
    void pauseButton();
    void kindOfSpeech();
    void showWords();
    void addWord();
    void tap(int column);
    void togglePause();

    // Whether a right tap ends the question: everywhere but the subject's own route.
    bool endsOnRightTap() const;

    std::array<int, 4> randomWords{};      // position in words (1 to 10) per column, 0: empty
    std::array<engine::DisplayPtr, 4> falling{};
    std::string text;                      // the label of the asked kind
    int score = 0;
    bool paused = false;

private:
    int drawFreeWord();
    void dropWord(int column, double x, double size, double fallMs);
    void showScore();

    std::shared_ptr<engine::Text> label_, scoreText_;
    engine::DisplayPtr pauseBtn_, playBtn_;
};

}  // namespace Classes::Game::Grammar
