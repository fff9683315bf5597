#pragma once
// The top bar's Home button: back to the main menu, no transition.
#include "QV/Classes/HUD/HudButton.h"

namespace QV::Classes::HUD {

class HomeButton : public HudButton {
public:
    explicit HomeButton(App& app) : HudButton(app, "images/qv/hud/home-hud.png", "qvHomeBtn", 5) {}
    void action() override;
};

}  // namespace QV::Classes::HUD
