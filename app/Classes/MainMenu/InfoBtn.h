#pragma once
// Not loaded by the running app; the main menu's info button (top-left corner): shows the about board "sceneinfo".
#include "Classes/Component.h"

namespace Classes::MainMenu {

class InfoBtn : public Component {
public:
    using Component::Component;
    void init(const Params& p) override;
};

}  // namespace Classes::MainMenu
