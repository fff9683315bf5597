#pragma once
// The answer slots of a question: one holds the answer, the others distinct wrong values.
#include <algorithm>
#include <array>
#include <cstddef>

namespace Classes::Game::Math {

// Slot answerSlot (1 to N) gets the answer; every other slot, in order, the first value from
// draw() that is neither the answer nor in a slot placed before it. Slots not yet placed take
// no part in the check, so 0 is a wrong value like any other. answerSlot 0 fills every slot
// with wrong values.
template <std::size_t N, class Draw>
void fillChoices(std::array<int, N>& choices, int answer, int answerSlot, Draw draw) {
    choices.fill(0);
    for (std::size_t slot = 1; slot <= N; ++slot) {
        if (static_cast<int>(slot) == answerSlot) {
            choices[slot - 1] = answer;
            continue;
        }
        const auto placed = choices.begin() + static_cast<std::ptrdiff_t>(slot - 1);
        int v;
        do {
            v = draw();
        } while (v == answer || std::find(choices.begin(), placed, v) != placed);
        choices[slot - 1] = v;
    }
}

}  // namespace Classes::Game::Math
