#pragma once
// The activity scene's full-screen background.
#include "Classes/Component.h"

namespace Classes::Game {

class Background : public Component {
public:
    using Component::Component;
    void init(const Params& p) override;
    engine::DisplayPtr background;
};

}  // namespace Classes::Game
