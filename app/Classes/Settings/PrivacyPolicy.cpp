/*
 * Builds the button, then has each tap send the click and open the address that config holds at
 * that moment.
 */
#include "Classes/Settings/PrivacyPolicy.h"

#include "App.h"

namespace Classes::Settings {

void PrivacyPolicy::init(const Params& p) {
    Component::init(p);
    build({.name = "privacyBtn", .image = "privacy-btn.png", .label = "Privacy Policy", .fx = 0.7, .fy = 0.5});
    onTapDo([this] { app_.engine().platform().openURL(app_.config().privacyPolicyPage); });
}

}  // namespace Classes::Settings
