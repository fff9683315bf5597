/*
 * Builds the button; the page address is read from the config at each tap and handed to the
 * platform.
 */
#include "Classes/Settings/FbBtn.h"

#include "App.h"

namespace Classes::Settings {

void FbBtn::init(const Params& p) {
    Component::init(p);
    build({.name = "fbBtn", .image = "facebook-btn.png", .label = "Like Us", .fx = 0.3, .fy = 0.5});
    onTapDo([this] { app_.engine().platform().openURL(app_.config().facebookPage); });
}

}  // namespace Classes::Settings
