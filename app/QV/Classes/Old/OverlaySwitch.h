#pragma once
// Not loaded by the running app; how the older panels and the older top bar ask for another panel: the showing overlay scene
// is closed (a slide to the left of 500 ms, or at once), `qvSettings.activeScreen` gets the
// panel's number, and "QV.scenesignupoverlay" is shown with a slide up of 500 ms.
#include <string>

class App;

namespace QV::Classes::Old {

inline constexpr const char* kSignUpOverlay = "QV.scenesignupoverlay";

struct SwitchOptions {
    // Names the panel where the number alone does not (10 is also the settings panel's).
    std::string panel = "";
    // Closes the showing overlay without a slide. The switch then runs at the next frame,
    // because closing at once removes the overlay scene, and the caller may be a part of it.
    bool closeAtOnce = false;
};

void overlaySwitch(App& app, int panelNumber, SwitchOptions o = {});

}  // namespace QV::Classes::Old
