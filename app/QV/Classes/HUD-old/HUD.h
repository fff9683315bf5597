#pragma once
// Not loaded by the running app; the older top bar: the bar picture alone. Its buttons and badge are made by the host with
// their own constructors and placed on it.
#include "QV/Classes/HUD/Buttons.h"
#include "QV/Classes/Old/OldPanel.h"

#include <vector>

namespace QV::Classes::Old {

class QVHUD : public OldPanel {
public:
    explicit QVHUD(App& app);
    // The current bar's button modules this bar loads, beside its Home and report buttons and
    // its badge: nine of the eleven (no leaderboard, no videos). It makes none of them.
    static const std::vector<const HUD::HudButtonKind*>& loadedButtons();
};

}  // namespace QV::Classes::Old
