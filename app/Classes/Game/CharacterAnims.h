#pragma once
// Not loaded by the running app; the reacting character without its badge, as the training menu shows it: standing at the
// lower left, blinking, nodding at a right answer and shaking her head at a wrong one. Its
// longer "yes" (19 frames) and "no" (15 frames) are spread over the pictures the 35-frame
// sheet has, so no frame lies outside the sheet.
#include "Classes/Game/Character.h"

#include <vector>

namespace Classes::Game {

class CharacterAnims : public Character {
public:
    explicit CharacterAnims(App& app);
    void staticInit(const Params& p);
    void init(const Params& p) override { staticInit(p); }

    // The sequences, every frame checked against the sheet's frame count; frames past the
    // sheet are brought within it and logged.
    std::vector<engine::SpriteSequence> sequences(const engine::ImageSheet& sheet);

private:
    // This kind's own busy flag, one per run.
    struct Busy : BusyFlag {};
};

}  // namespace Classes::Game
