/*
 * Draws the bar picture and, apart from that, offers a list of rows from the current bar's button
 * table. The list is built on first use and points into that table, in the order of the names
 * given here.
 */
#include "QV/Classes/HUD-old/HUD.h"

namespace QV::Classes::Old {

QVHUD::QVHUD(App& app) : OldPanel(app) {
    qvPictureTopLeft(group.get(), "hud/hud-bg.png", 0, 0, 1024, 115)->name = "oldHudBar";
}

const std::vector<const HUD::HudButtonKind*>& QVHUD::loadedButtons() {
    static const std::vector<const HUD::HudButtonKind*> loaded = [] {
        std::vector<const HUD::HudButtonKind*> v;
        // Each name has to be a row of that table, since the lookup gives null for any other and
        // the null would land in the list.
        for (const char* m : {"StickersBtn", "AppsBtn", "AwardsBtn", "FriendsBtn", "ProfileBtn", "AvatarBtn",
                              "SettingsBtn", "LoginBtn", "SignUpBtn"})
            v.push_back(HUD::hudButtonKind(m));
        return v;
    }();
    return loaded;
}

}  // namespace QV::Classes::Old
