#pragma once
// The main menu's stage backdrop, covering the whole stage.
#include "Classes/Component.h"

namespace Classes::MainMenu {

class Background : public Component {
public:
    using Component::Component;
    void init(const Params& p) override;
};

}  // namespace Classes::MainMenu
