#pragma once
// Not loaded by the running app; the buttons of the older top bar: a 100 x 90 picture that pops in when made and, on a tap,
// clicks and asks for its panel with the overlay switch. The profile button also sends
// "refreshBtn" first.
#include "QV/Classes/Old/OldPanel.h"

#include <optional>
#include <string>
#include <vector>

namespace QV::Classes::Old {

struct OldHudButtonKind {
    std::string global;   // "QVHomeButton"
    std::string picture;  // under "QV/images/hud/"
    double defaultX;
    int panelNumber;
};

// The eleven buttons, in the order of their default x.
const std::vector<OldHudButtonKind>& oldHudButtons();
const OldHudButtonKind* oldHudButton(const std::string& global);

class QVHudButton : public OldPanel {
public:
    // Its top-left corner is (x, y); the button's default x and y 5 where they are not given.
    QVHudButton(App& app, const OldHudButtonKind& kind, std::optional<double> x = {}, std::optional<double> y = {});
    engine::Image& picture() { return *picture_; }
    const OldHudButtonKind& kind() const { return kind_; }

private:
    const OldHudButtonKind& kind_;
    std::unique_ptr<engine::ClipPlayer> click_;
    std::shared_ptr<engine::Image> picture_;
};

// A button by its global name ("QVStatsBtn"); null for a name that is none of the eleven.
std::unique_ptr<QVHudButton> newOldHudButton(App& app, const std::string& global, std::optional<double> x = {},
                                             std::optional<double> y = {});

}  // namespace QV::Classes::Old
