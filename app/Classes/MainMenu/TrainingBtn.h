#pragma once
// Not loaded by the running app; the main menu's training button: slides to the training menu "scenetrainingmenu".
#include "Classes/Component.h"

namespace Classes::MainMenu {

class TrainingBtn : public Component {
public:
    using Component::Component;
    void init(const Params& p) override;
};

}  // namespace Classes::MainMenu
