#pragma once
// Not loaded by the running app; the main menu's music switch: one music on/off button in the top-right corner.
#include "Classes/Component.h"
#include "Classes/music/AudioSwitch.h"

#include <memory>

namespace Classes::MainMenu {

class SoundBtns : public Component {
public:
    using Component::Component;
    // Makes the group hidden in disp, then starts at once.
    void init(const Params& p) override;
    void start();
    music::AudioSwitch* musicSwitch() { return switch_.get(); }

private:
    std::unique_ptr<music::AudioSwitch> switch_;
};

}  // namespace Classes::MainMenu
