/*
 * Describes the buttons as rows of a static table and gives them one shared tap action. A button
 * is made from the row with its module name and keeps a reference to it, which stays valid because
 * the table is const and is built once. The action takes everything that differs between buttons
 * from that row.
 */
#include "QV/Classes/HUD/Buttons.h"

#include "App.h"
#include "QV/Classes/Screens/ScreenNames.h"

namespace QV::Classes::HUD {

// Three pairs share a default x: LeaderboardBtn and ProfileBtn at 560, StickersBtn and VideosBtn
// at 780, LoginBtn and SignUpBtn at 120. A bar that shows both of a pair has to move one.
const std::vector<HudButtonKind>& hudButtonKinds() {
    using namespace Screens;
    // The friends, leaderboard, stickers and videos buttons write 1, the sign-up number; the
    // awards button asks for the privacy screen and writes nothing.
    static const std::vector<HudButtonKind> kinds = {
        {"AppsBtn", "apps-hud.png", 230, kAppsScreen, 9},
        {"AvatarBtn", "avatar-hud.png", 340, kAvatarScreen, 4},
        {"FriendsBtn", "friends-hud.png", 450, "friendsScreen", 1},
        {"LeaderboardBtn", "leaderboard-hud.png", 560, "leaderboardScreen", 1, true},
        {"ProfileBtn", "profile-hud.png", 560, kProfileScreen, 12, true},
        {"AwardsBtn", "awards-hud.png", 670, kPrivacyScreen, std::nullopt},
        {"StickersBtn", "stickers-hud.png", 780, "stickersScreen", 1},
        {"VideosBtn", "videos-hud.png", 780, kVideoPlayerScreen, 1},
        {"SettingsBtn", "settings-hud.png", 890, kSettingsScreen, 10},
        {"LoginBtn", "login-hud.png", 120, kLoginScreen, 2},
        {"SignUpBtn", "signup-hud.png", 120, kSignUpScreen, 1},
    };
    return kinds;
}

const HudButtonKind* hudButtonKind(std::string_view module) {
    for (const auto& k : hudButtonKinds())
        if (k.module == module) return &k;
    return nullptr;
}

// For ProfileBtn the base gets the picture "images/qv/hud/profile-hud.png", the name
// "qvProfileBtn" and the x 560.
TableButton::TableButton(App& app, const HudButtonKind& kind)
    : HudButton(app, "images/qv/hud/" + kind.picture, "qv" + kind.module, kind.defaultX), kind_(kind) {}

void TableButton::action() {
    // A refused tap returns before the click, so it makes no sound and changes nothing.
    if (kind_.waitsForScreenChange && app_.qvSettings->getBool("screenChanging")) return;
    click();
    if (sceneBus_) sceneBus_->dispatch("onQVState", "showScreen", {{"screen", kind_.screen}});
    // Written after the request, so a listener that runs during the dispatch still reads the
    // previous number.
    if (kind_.activeScreen) (*app_.qvSettings)["activeScreen"] = *kind_.activeScreen;
}

std::unique_ptr<TableButton> newHudButton(App& app, std::string_view module) {
    const auto* kind = hudButtonKind(module);
    if (!kind) return nullptr;
    return std::make_unique<TableButton>(app, *kind);
}

}  // namespace QV::Classes::HUD
