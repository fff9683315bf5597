/*
 * Builds the button and gives it a tap that only dispatches "sendEmail" on the app-wide bus.
 */
#include "Classes/Settings/ContactBtn.h"

#include "App.h"

namespace Classes::Settings {

void ContactBtn::init(const Params& p) {
    Component::init(p);
    build({.name = "contactBtn", .image = "contact-us-btn.png", .label = "Contact Us", .fx = 0.5, .fy = 0.3});
    onTapDo([this] { app_.app.dispatch("onGameState", "sendEmail"); });
}

}  // namespace Classes::Settings
