#include "QV/Classes/HUD.h"

// The module this one loads by the path "QV.classes.HUD.HomeButton", matched without regard
// to case: the current bar's Home button module, whose class the bar itself does not use.
#include "QV/Classes/HUD/HomeButton.h"

namespace QV::Classes {

OldestHUD::OldestHUD(App& app) : OldPanel(app) {
    Old::qvPictureTopLeft(group.get(), "hud/hud-bg.png", 0, 0, 1024, 115)->name = "oldestHudBar";
    home_ = &adopt(Old::newOldHudButton(app, "QVHomeButton"));
}

}  // namespace QV::Classes
