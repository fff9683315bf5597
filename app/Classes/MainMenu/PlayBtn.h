#pragma once
// The breathing play button of the main menu: leads to the subject menu.
#include "Classes/Component.h"
#include "Classes/Game/Breathing.h"

namespace Classes::MainMenu {

class PlayBtn : public Component {
public:
    using Component::Component;
    void init(const Params& p) override;
    void tap();

private:
    Game::Breathing breathing_;
};

}  // namespace Classes::MainMenu
