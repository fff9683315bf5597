/*
 * Hides the group, then start() shows it and builds the music switch in it.
 */
#include "Classes/MainMenu/SoundBtns.h"

#include "App.h"

namespace Classes::MainMenu {

void SoundBtns::init(const Params& p) {
    Component::init(p);
    group->isVisible = false;
    start();
}

void SoundBtns::start() {
    group->isVisible = true;
    // On a repeated call the new switch is built before the old one is destroyed.
    switch_ = std::make_unique<music::AudioSwitch>(app_, group.get(), music::musicSoundSheet(), "music",
                                                   0.95 * app_.screen._W, 0.07 * app_.screen._H);
}

}  // namespace Classes::MainMenu
