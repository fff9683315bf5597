#pragma once
// Not loaded by the running app; a large board image behind a question: "showBoard" lays a further board on top, "hideBoard"
// clears them all.
#include "Classes/Component.h"

namespace Classes::Game {

class GameBoard : public Component {
public:
    using Component::Component;
    void init(const Params& p) override;
    void onGameState(const engine::Event& e) override;

    engine::DisplayPtr board;
};

}  // namespace Classes::Game
