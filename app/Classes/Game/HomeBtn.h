#pragma once
// The breathing home button: stops the voice, tells the activities to leave, and goes back to
// the menu the scene came from.
#include "Classes/Component.h"
#include "Classes/Game/Breathing.h"

namespace Classes::Game {

class HomeBtn : public Component {
public:
    using Component::Component;
    void init(const Params& p) override;
    void tap();

    engine::DisplayPtr homeBtn;

private:
    Breathing breathing_;
};

}  // namespace Classes::Game
