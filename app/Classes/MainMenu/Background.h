#pragma once
// The main menu's stage backdrop, covering the whole stage.
#include "Classes/Backdrop.h"

namespace Classes::MainMenu {

class Background : public Backdrop {
public:
    explicit Background(App& app) : Backdrop(app, "images/bg.png", "menuBackground") {}
};

}  // namespace Classes::MainMenu
