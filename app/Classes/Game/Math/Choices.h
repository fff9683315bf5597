#pragma once
// The four answer slots of a question: one holds the answer, the others distinct wrong values.
#include <algorithm>
#include <array>

namespace Classes::Game::Math {

// Slot answerSlot (1 to 4) gets the answer; every other slot, in order, the first value from
// draw() that is neither the answer nor in a slot already. answerSlot 0 fills all four with
// wrong values.
template <class Draw>
void fillChoices(std::array<int, 4>& choices, int answer, int answerSlot, Draw draw) {
    choices.fill(0);
    for (int slot = 1; slot <= 4; ++slot) {
        if (slot == answerSlot) {
            choices[slot - 1] = answer;
            continue;
        }
        int v;
        do {
            v = draw();
        } while (v == answer || std::find(choices.begin(), choices.end(), v) != choices.end());
        choices[slot - 1] = v;
    }
}

}  // namespace Classes::Game::Math
