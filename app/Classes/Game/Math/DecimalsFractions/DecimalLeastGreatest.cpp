/*
 * Draws four different values from 1 to 99 hundredths and asks for the largest or the smallest.
 * The type, drawn first, decides both the word in the question and which extreme marks the right
 * slot; as no two values are equal, that slot is the only right one.
 */
#include "Classes/Game/Math/DecimalsFractions/DecimalLeastGreatest.h"
#include "Classes/Game/ActivityTable.h"

#include "App.h"
#include "Classes/Game/Math/MathText.h"

#include <algorithm>

namespace Classes::Game::Math::DecimalsFractions {

DecimalLeastGreatest::DecimalLeastGreatest(App& app)
    : BubbleBoard(app, activityRow<DecimalLeastGreatest>(), {.winBeforeCorrect = false}) {}

void DecimalLeastGreatest::drawValues() {
    type = app_.randomInt(1, 2);
    choices.fill(0);
    for (int slot = 1; slot <= 4; ++slot) {
        int v;
        // The search covers the whole array, unfilled slots too; these hold 0, which the draw
        // cannot give, so they never force a redraw.
        do {
            v = app_.randomInt(1, 99);
        } while (std::find(choices.begin(), choices.end(), v) != choices.end());
        choices[slot - 1] = v;
    }
    auto it = type == 1 ? std::max_element(choices.begin(), choices.end())
                        : std::min_element(choices.begin(), choices.end());
    // Turns an offset from 0 into a slot from 1: for 40, 7, 93, 15 and type 1 the offset is 2 and
    // the slot 3.
    positionOfAnswer = static_cast<int>(it - choices.begin()) + 1;
}

void DecimalLeastGreatest::createInstruction() {
    const double W = app_.screen.dW, H = app_.screen.dH;
    const std::string word = typeName[type - 1];
    sendApp(voicePhase(), {{"math", "decimalLeastGreate"}, {"type", word}});
    questionText(group.get(), "Which decimal", 55, 0.5 * W, 0.45 * H);
    questionText(group.get(), "is the " + word + "?", 55, 0.5 * W, 0.51 * H);
}

}  // namespace Classes::Game::Math::DecimalsFractions
