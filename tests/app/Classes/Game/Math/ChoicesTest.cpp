#include "Classes/Game/Math/Choices.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace {

using Classes::Game::Math::fillChoices;

// Hands out the given draws in order, then 1000, 1001, ... so a wrong rule ends too.
struct ScriptedDraw {
    std::vector<int> values;
    size_t taken = 0;
    int operator()() {
        int v = taken < values.size() ? values[taken] : 1000 + static_cast<int>(taken - values.size());
        ++taken;
        return v;
    }
};

template <std::size_t N>
struct Case {
    const char* what;
    int answer, answerSlot;
    std::vector<int> draws;
    std::array<int, N> want;
    size_t drawsTaken;
};

template <std::size_t N, std::size_t K>
void fillEach(const Case<N> (&cases)[K]) {
    for (const auto& c : cases) {
        std::array<int, N> choices;
        choices.fill(7);  // whatever the last question left
        ScriptedDraw draw{c.draws};
        fillChoices(choices, c.answer, c.answerSlot, std::ref(draw));
        EXPECT_EQ(choices, c.want) << c.what;
        EXPECT_EQ(draw.taken, c.drawsTaken) << c.what << ": the draws taken decide every later draw";
    }
}

// Slots are filled in order; a wrong value must differ from the answer and from the slots
// placed before it, and nothing else: slots not placed yet take no part, so 0 can be drawn.
TEST(Choices, EachWrongValueDiffersFromTheAnswerAndTheSlotsPlacedBeforeIt) {
    const Case<3> thermometers[] = {
        {"0 is a reading like any other", 10, 2, {0, 10, 0, 5}, {0, 10, 5}, 4},
        {"the answer in the last slot", -20, 3, {-20, 0, 0, -10}, {0, -10, -20}, 4},
        {"the answer in the first slot", 0, 1, {0, 0, 30, 30, 40}, {0, 30, 40}, 5},
    };
    fillEach(thermometers);
    const Case<4> fourSlots[] = {
        {"no answer slot: four wrong values", 250, 0, {250, 100, 100, 50, 250, 500, 100, 300}, {100, 50, 500, 300}, 8},
        {"the answer in the second slot", 12, 2, {12, 40, 40, 12, 41, 40, 42}, {40, 12, 41, 42}, 7},
    };
    fillEach(fourSlots);
    const Case<7> balloons[] = {
        {"the answer in slot 5", 56, 5, {56, 1, 1, 2, 3, 4, 56, 9, 8}, {1, 2, 3, 4, 56, 9, 8}, 9},
    };
    fillEach(balloons);
}

}  // namespace
