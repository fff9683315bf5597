#include "Classes/MainMenu/QVPopUp.h"

#include "App.h"
#include "quindarvelAssets/quindarvel.h"

namespace Classes::MainMenu {

void QVPopUp::init(const Params& p) {
    if (startupClock_) timers_.cancel(startupClock_);
    startupClock_ = {};
    Component::init(p);
    if (!app_.ztSettings->getBool("fullScreenPopUp", false)) return;
    if (app_.quindarvel().hasLoggedIn()) return;
    startupClock_ = after(kDelayMs, [this] { fire(); });
}

void QVPopUp::fire() {
    startupClock_ = {};
    // Never over another scene: a menu that was left takes its pop-up with it.
    auto* now = app_.scenes().current();
    if (!now || &now->bus != bus_) {
        app_.log("pop-up: the menu was left; no sign-up pop-up");
        return;
    }
    app_.scenes().showOverlay("scenepopup", {.effect = engine::Effect::Fade, .time = 200});
}

}  // namespace Classes::MainMenu
