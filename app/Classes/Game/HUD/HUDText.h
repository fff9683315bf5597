#pragma once
// The title text of the activity scene: each question sets it with the scene phase "text".
#include "Classes/Component.h"

namespace Classes::Game::HUD {

class HUDText : public Component {
public:
    using Component::Component;
    void init(const Params& p) override;
    void onGameState(const engine::Event& e) override;
    void changeText(const engine::Event& e);

    std::shared_ptr<engine::Text> textQuestion;
};

}  // namespace Classes::Game::HUD
