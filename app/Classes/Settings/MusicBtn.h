#pragma once
// The settings board's music switch: the start of a touch turns the music off or on, shows
// "OFF" or "ON", tells the sound player and saves the choice in ztSettings.music.
#include "Classes/Settings/SettingsButton.h"

namespace Classes::Settings {

class MusicBtn : public SettingsButton {
public:
    using SettingsButton::SettingsButton;
    void init(const Params& p) override;
    void toggle();
};

}  // namespace Classes::Settings
