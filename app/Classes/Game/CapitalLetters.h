#pragma once
// Not loaded by the running app; capital letters: a sentence all in lower case on two lines; the child taps every word that
// must begin with a capital. A right tap shows the word capitalised in blue, a wrong one
// leaves a red copy. The question ends 2000 ms after the last such word is found.
#include "Classes/Game/CapitalLettersData.h"
#include "Classes/Game/GameActivity.h"

#include <memory>
#include <vector>

namespace Classes::Game {

class CapitalLetters : public GameActivity {
public:
    static constexpr double kFirstLineTop = 350, kSecondLineTop = 450;
    static constexpr double kFontSize = 72;
    static constexpr double kEndDelayMs = 2000;

    explicit CapitalLetters(App& app);
    // The sentences to draw from; by default the app's data file, read at the first start.
    void setData(CapitalLettersData data) { data_ = std::move(data); loaded_ = true; }

    void start() override;
    // x, y: where the finger touched.
    void tapWord(const std::shared_ptr<engine::Text>& word, double x, double y);

    std::vector<std::shared_ptr<engine::Text>> objects;
    size_t objectNum = 0;
    const CapitalSentence* sentence() const { return sentence_; }
    int targets() const { return targets_; }
    int found() const { return found_; }

private:
    struct WordInfo {
        bool typeOfWord = false;
        size_t id = 0;
    };
    double measure(const std::shared_ptr<engine::Text>& t);

    CapitalLettersData data_;
    bool loaded_ = false;
    const CapitalSentence* sentence_ = nullptr;
    std::vector<WordInfo> info_;
    int targets_ = 0, found_ = 0;
};

}  // namespace Classes::Game
