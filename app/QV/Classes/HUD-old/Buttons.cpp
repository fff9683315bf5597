/*
 * Keeps the bar's buttons as rows of one static table and makes a button from a row found by name.
 * Lookup returns a pointer into the table and a button holds a reference to its row; both stay
 * good because the table is const and is built only once. On a tap the row decides which panel the
 * overlay switch is asked for.
 */
#include "QV/Classes/HUD-old/Buttons.h"

#include "App.h"
#include "QV/Classes/Old/OverlaySwitch.h"

namespace QV::Classes::Old {

const std::vector<OldHudButtonKind>& oldHudButtons() {
    // Sign up, friends and stickers all ask for panel 1, the sign-up panel.
    static const std::vector<OldHudButtonKind> kinds = {
        {"QVHomeButton", "home-hud.png", 5, 11},       {"QVLoginBtn", "login-hud.png", 120, 2},
        {"QVSignUpBtn", "signup-hud.png", 120, 1},     {"QVStatsBtn", "stats-hud.png", 120, 8},
        {"QVAppsBtn", "apps-hud.png", 230, 9},         {"QVAvatarBtn", "avatar-hud.png", 340, 4},
        {"QVFriendsBtn", "friends-hud.png", 450, 1},   {"QVProfileBtn", "profile-hud.png", 560, 12},
        {"QVAwardsBtn", "awards-hud.png", 670, 5},     {"QVStickersBtn", "stickers-hud.png", 780, 1},
        {"QVSettingsBtn", "settings-hud.png", 890, 10},
    };
    return kinds;
}

const OldHudButtonKind* oldHudButton(const std::string& global) {
    for (const auto& k : oldHudButtons())
        if (k.global == global) return &k;
    return nullptr;
}

// The row is kept by reference, so one that does not come from the static table must outlive the
// button.
QVHudButton::QVHudButton(App& app, const OldHudButtonKind& kind, std::optional<double> x, std::optional<double> y)
    : OldPanel(app), kind_(kind), click_(makeClickPlayer(app)) {
    // For QVStatsBtn with no position given, left is 120 and top is 5, which puts the centre at
    // (170, 50).
    double left = x.value_or(kind.defaultX), top = y.value_or(5);
    // Placed by its centre so that it pops from the middle; its top-left corner is (left, top).
    picture_ = qvPicture(group.get(), "hud/" + kind.picture, left + 50, top + 45, 100, 90);
    picture_->name = kind.global;
    picture_->xScale = picture_->yScale = 0.01;
    // Three tweens follow one another through onComplete: up to full size in 800 ms, on to 1.05 in
    // 200 ms and back to 1 in 200 ms, 1.2 seconds in all. The callbacks capture this, so they rely
    // on the tweens ending no later than the button does.
    tween(picture_, {.xScale = 1.0, .yScale = 1.0}, {.time = 800, .onComplete = [this] {
              tween(picture_, {.xScale = 1.05, .yScale = 1.05}, {.time = 200, .onComplete = [this] {
                        tween(picture_, {.xScale = 1.0, .yScale = 1.0}, {.time = 200});
                    }});
          }});
    picture_->onTap([this](const engine::TouchEvent&) {
        click_->play("popbutton");
        if (kind_.global == "QVProfileBtn") engineBus(app_).dispatch("refreshBtn", "");
        overlaySwitch(app_, kind_.panelNumber);
        return true;
    });
}

std::unique_ptr<QVHudButton> newOldHudButton(App& app, const std::string& global, std::optional<double> x,
                                             std::optional<double> y) {
    const auto* kind = oldHudButton(global);
    if (!kind) return nullptr;
    return std::make_unique<QVHudButton>(app, *kind, x, y);
}

}  // namespace QV::Classes::Old
