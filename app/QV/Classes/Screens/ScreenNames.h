#pragma once
// The names that "showScreen" carries, and which of them this build has a screen for. A name
// of a screen still to come is refused (logged, the current screen stays); a name that no
// screen ever has slides every screen out.
#include <string>

namespace QV::Classes::Screens {

inline constexpr const char* kStatsScreen = "statsScreen";
inline constexpr const char* kLoginScreen = "loginScreen";
inline constexpr const char* kSignUpScreen = "signUpScreen";
inline constexpr const char* kSettingsScreen = "settingsScreen";
inline constexpr const char* kPrivacyScreen = "privacyScreen";
inline constexpr const char* kHomeScreen = "homeScreen";
inline constexpr const char* kAppsScreen = "appsScreen";
inline constexpr const char* kVideoPlayerScreen = "videoPlayerScreen";
inline constexpr const char* kProfileScreen = "profileScreen";
inline constexpr const char* kAvatarScreen = "avatarScreen";
inline constexpr const char* kAwardsScreen = "awardsScreen";
inline constexpr const char* kAddAChildScreen = "addAChildScreen";

enum class ScreenState { Built, NoSuchScreen };
ScreenState screenState(const std::string& name);

}  // namespace QV::Classes::Screens
