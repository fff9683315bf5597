#pragma once
// The activity scene's full-screen background.
#include "Classes/Backdrop.h"

namespace Classes::Game {

class Background : public Backdrop {
public:
    explicit Background(App& app) : Backdrop(app, "images/bg2.png", "gameBackground") {}
};

}  // namespace Classes::Game
