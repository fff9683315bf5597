#pragma once
// A family screen that is one panel shown on its own: "reset" and "exit" hide it, and a
// "showScreen" for it while it is still up (or sliding away) rebuilds it from an empty group,
// so a quick second press never stacks a second copy of the panel.
#include "QV/Classes/Screens/FamilyScreen.h"

namespace QV::Classes::Screens {

class PanelScreen : public FamilyScreen {
public:
    PanelScreen(App& app, std::vector<std::string> screenNames) : FamilyScreen(app, std::move(screenNames), false) {}

    void onQVState(const engine::Event& e) override;

protected:
    void showOwnScreen() override;
};

}  // namespace QV::Classes::Screens
