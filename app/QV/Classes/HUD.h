#pragma once
// Not loaded by the running app; "QV.Classes.HUD", the oldest top bar: the global table `HUD` whose `new` makes a group
// holding the bar picture and the older Home button (`QVHomeButton:new()`).
#include "QV/Classes/HUD-old/Buttons.h"

#include <memory>

namespace QV::Classes {

class OldestHUD : public Old::OldPanel {
public:
    // `HUD.new`: the bar picture, 1024 x 115 with its top-left corner at (0, 0), and over it
    // the older Home button at its own default place.
    explicit OldestHUD(App& app);
    Old::QVHudButton& homeButton() { return *home_; }

private:
    Old::QVHudButton* home_ = nullptr;
};

}  // namespace QV::Classes
