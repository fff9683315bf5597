#pragma once
// The top bar's report button: shows the weekly report afresh.
#include "QV/Classes/HUD/HudButton.h"

namespace QV::Classes::HUD {

class StatsBtn : public HudButton {
public:
    explicit StatsBtn(App& app) : HudButton(app, "images/qv/hud/stats-hud.png", "qvStatsBtn", 120) {}
    void action() override;
};

}  // namespace QV::Classes::HUD
