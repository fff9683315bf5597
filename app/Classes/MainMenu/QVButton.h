#pragma once
// The main menu's family button: slides in from the right and opens the family area.
#include "Classes/Component.h"

namespace Classes::MainMenu {

class QVButton : public Component {
public:
    using Component::Component;
    void init(const Params& p) override;
    void open();

private:
    engine::TimerHandle hold_;
};

}  // namespace Classes::MainMenu
