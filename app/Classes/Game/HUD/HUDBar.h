#pragma once
// The top bar of the activity scene.
#include "Classes/Component.h"

namespace Classes::Game::HUD {

class HUDBar : public Component {
public:
    using Component::Component;
    void init(const Params& p) override;
};

}  // namespace Classes::Game::HUD
