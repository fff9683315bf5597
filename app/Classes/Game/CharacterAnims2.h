#pragma once
// The reacting character: the mermaid in a round badge at the top right, blinking while the
// child thinks, nodding at a right answer and shaking her head at a wrong one. Listens on the
// app bus; a reaction starts only when none started in the last 1300 ms.
#include "Classes/Game/Character.h"

#include <memory>
#include <vector>

namespace Classes::Game {

class CharacterAnims2 : public Character {
public:
    explicit CharacterAnims2(App& app);
    // Builds the badge and the sprite in p.disp and starts the blink. The character listens
    // on the app bus whatever bus p names.
    void staticInit(const Params& p);
    void init(const Params& p) override { staticInit(p); }

    void standing();

    std::shared_ptr<engine::Container> badge;

    // The four sequences on the sheet.
    static std::vector<engine::SpriteSequence> sequences();

private:
    // This kind's own busy flag, one per run.
    struct Busy : BusyFlag {};
};

}  // namespace Classes::Game
