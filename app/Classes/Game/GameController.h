#pragma once
// Not loaded by the running app; the chooser a caller drives: the same pick as Classes::GameController, made only when the
// caller asks for it.
#include "Classes/GameController.h"

namespace Classes::Game {

class GameController : public ChooserComponent {
public:
    using ChooserComponent::ChooserComponent;
    void init(const Params& p) override;
    void onGameState(const engine::Event& e) override;
};

}  // namespace Classes::Game
