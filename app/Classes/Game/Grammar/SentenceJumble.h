#pragma once
// Sentence jumble: the words of a short phrase lie shuffled on cards; the child drags each
// card into the slot of its place in the sentence.
#include "Classes/Game/GameActivity.h"

#include <array>
#include <string>
#include <vector>

namespace Classes::Game::Grammar {

class SentenceJumble : public GameActivity {
public:
    struct Card {
        std::string id;  // the word
        engine::DisplayPtr image;
        std::shared_ptr<engine::Text> object;
        double storeX = 0, storeY = 0;  // home point
    };

    explicit SentenceJumble(App& app);

    void start() override;
    void createBlank();
    void createOptions();
    bool touch(const engine::TouchEvent& e, size_t card);
    void verdict();

    // The centre of slot k (1 to 5) and the home point of card i (1 to n) for a phrase of n words.
    static engine::Point slotCentre(int n, int k, double W, double H);
    static engine::Point cardHome(int n, int i, double W, double H);

    int randomNum = 0;
    int n = 0;
    std::array<int, 5> positions{};
    std::array<std::string, 5> values{};  // the word each slot wants ("" beyond n)
    std::array<bool, 5> done{};
    std::vector<engine::DisplayPtr> slots;
    std::vector<Card> cards;

private:
    void judgeDrop(size_t card, double x, double y);
    void sendCardHome(Card& c);
};

}  // namespace Classes::Game::Grammar
