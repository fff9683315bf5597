#include "QV/Classes/Screens/ScreenNames.h"

namespace QV::Classes::Screens {

ScreenState screenState(const std::string& name) {
    static const char* const kBuilt[] = {kStatsScreen, kLoginScreen, kSignUpScreen,
                                         kSettingsScreen, kPrivacyScreen, kHomeScreen, kAppsScreen,
                                         kVideoPlayerScreen};
    static const char* const kToCome[] = {"profileScreen", "addAChildScreen",
                                          "avatarScreen",
                                          "awardsScreen"};
    for (const char* n : kBuilt)
        if (name == n) return ScreenState::Built;
    for (const char* n : kToCome)
        if (name == n) return ScreenState::NotBuiltYet;
    return ScreenState::NoSuchScreen;
}

}  // namespace QV::Classes::Screens
