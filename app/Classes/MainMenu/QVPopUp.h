#pragma once
// Not loaded by the running app; the family sign-up pop-up of the main menu: while ztSettings.fullScreenPopUp is on and no
// parent has signed in to the second family front end, it opens the overlay "scenepopup" 8 s
// after the menu is built. One timer at most, and only over the menu that set it.
#include "Classes/Component.h"

namespace Classes::MainMenu {

class QVPopUp : public Component {
public:
    static constexpr double kDelayMs = 8000;

    using Component::Component;
    void init(const Params& p) override;
    bool timerPending() const { return timers_.pending(startupClock_); }

private:
    void fire();
    engine::TimerHandle startupClock_{};
};

}  // namespace Classes::MainMenu
