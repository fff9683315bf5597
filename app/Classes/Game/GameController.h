#pragma once
// Not loaded by the running app; the chooser a caller drives: the same pick as Classes::GameController, made only when the
// caller asks for it.
#include "Classes/GameController.h"

namespace Classes::Game {

class GameController : public Component {
public:
    explicit GameController(App& app) : Component(app), chooser_(app) {}
    void init(const Params& p) override;
    void onGameState(const engine::Event& e) override;
    void decideActivity();

    ActivityChooser& chooser() { return chooser_; }

private:
    ActivityChooser chooser_;
};

}  // namespace Classes::Game
