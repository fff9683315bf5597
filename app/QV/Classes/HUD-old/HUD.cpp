#include "QV/Classes/HUD-old/HUD.h"

namespace QV::Classes::Old {

QVHUD::QVHUD(App& app) : OldPanel(app) {
    qvPictureTopLeft(group.get(), "hud/hud-bg.png", 0, 0, 1024, 115)->name = "oldHudBar";
}

}  // namespace QV::Classes::Old
