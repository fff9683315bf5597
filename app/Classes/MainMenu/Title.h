#pragma once
// The main menu's character and the title that drops in.
#include "Classes/Component.h"

namespace Classes::MainMenu {

class Title : public Component {
public:
    using Component::Component;
    void init(const Params& p) override;
};

}  // namespace Classes::MainMenu
