/*
 * Clicks, asks the scene for the report screen if it has a bus, and records screen 8.
 */
#include "QV/Classes/HUD/StatsBtn.h"

#include "App.h"
#include "QV/Classes/Screens/ScreenNames.h"

namespace QV::Classes::HUD {

void StatsBtn::action() {
    click();
    if (sceneBus_) sceneBus_->dispatch("onQVState", "showScreen", {{"screen", Screens::kStatsScreen}});
    (*app_.qvSettings)["activeScreen"] = 8;
}

}  // namespace QV::Classes::HUD
