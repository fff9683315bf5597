/*
 * Places the button and turns a tap into a "rateApp" phase on "onGameState", sent after the click.
 */
#include "Classes/Settings/RateBtn.h"

#include "App.h"

namespace Classes::Settings {

void RateBtn::init(const Params& p) {
    Component::init(p);
    build({.name = "rateBtn", .image = "rate-btn.png", .label = "Rate Me", .fx = 0.3, .fy = 0.3});
    onTapDo([this] { app_.app.dispatch("onGameState", "rateApp"); });
}

}  // namespace Classes::Settings
