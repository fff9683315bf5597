#pragma once
// The four-bubble board of the decimals-and-fractions activities: four bubbles pop in one
// after another around the question, each with a label (and, where a member says so, a small
// pie); the child taps the one that carries the answer.
#include "Classes/Game/GameActivity.h"
#include "Classes/Game/Math/Hundredths.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Classes::Game::Math::DecimalsFractions {

struct BubbleLook {
    bool winBeforeCorrect = false;  // "onParticleWin" before "onCorrectAnswer" in a right verdict
    double labelSize = 60;
    double labelDy = 0;  // label centre below the bubble's centre (negative: above)
};

class BubbleBoard : public GameActivity {
public:
    BubbleBoard(App& app, const ActivityRow& row, BubbleLook look);

    // Values, question lines (with the voice phase), any extra picture, the board, the title.
    void start() override;
    // Draws the four bubbles, their labels and pies, and starts the pop-in.
    void createOptions();
    void tap(int slot);
    void verdict(bool right, int slot);

    int positionOfAnswer = 1;
    // Centres of the four bubbles.
    static engine::Point slotCentre(App& app, int slot);

protected:
    void releasePieces() override;
    virtual void drawValues() = 0;
    virtual void createInstruction() = 0;
    virtual void drawExtras() {}
    virtual std::string labelOf(int slot) const = 0;
    // The pie drawn under a bubble's label, when the member shows one.
    virtual std::optional<Fraction> pieOf(int /*slot*/) const { return std::nullopt; }
    // The pieces of one slot that go together: bubble, label and pie where there is one.
    std::vector<engine::DisplayPtr> piecesOf(int slot, bool withBubble = true) const;

    BubbleLook look_;
    std::vector<engine::DisplayPtr> options, optionsText;
    std::vector<engine::GroupPtr> optionsObject;  // one pie group per slot, or empty
    engine::TimerHandle appearTimer;
    int popped_ = 0;
};

}  // namespace Classes::Game::Math::DecimalsFractions
