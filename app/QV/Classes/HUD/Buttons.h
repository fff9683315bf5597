#pragma once
// Not loaded by the running app; the further buttons of the family top bar (apps, avatar,
// friends, leaderboard, profile, awards, stickers, videos, settings, log in, sign up). Each is
// one row of one table on the shared button shape; a tap clicks, asks for its screen with
// "showScreen" on the scene's view and writes its activeScreen number.
#include "QV/Classes/HUD/HudButton.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QV::Classes::HUD {

struct HudButtonKind {
    std::string module;   // "AppsBtn"
    std::string picture;  // file under "images/qv/hud/"
    double defaultX;      // every default y is 5
    std::string screen;   // the name "showScreen" carries
    std::optional<int> activeScreen;  // none: the button leaves activeScreen as it is
    // Refuses taps while qvSettings.screenChanging is set (the profile panel sliding in).
    bool waitsForScreenChange = false;
};

// The eleven buttons.
const std::vector<HudButtonKind>& hudButtonKinds();
// A row by its module name ("ProfileBtn"); null for a name that is none of them.
const HudButtonKind* hudButtonKind(std::string_view module);

// One button of the table, with its own click player.
class TableButton : public HudButton {
public:
    TableButton(App& app, const HudButtonKind& kind);
    void action() override;
    const HudButtonKind& kind() const { return kind_; }

private:
    const HudButtonKind& kind_;
};

// A button by its module name; null for a name that is none of the eleven.
std::unique_ptr<TableButton> newHudButton(App& app, std::string_view module);

}  // namespace QV::Classes::HUD
