#pragma once
// The names that "showScreen" carries. A name that no screen answers to slides every screen
// out.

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

}  // namespace QV::Classes::Screens
