#include "QV/Classes/Screens/ScreenNames.h"

namespace QV::Classes::Screens {

ScreenState screenState(const std::string& name) {
    static const char* const kBuilt[] = {kStatsScreen, kLoginScreen, kSignUpScreen,
                                         kSettingsScreen, kPrivacyScreen, kHomeScreen, kAppsScreen,
                                         kVideoPlayerScreen, kAddAChildScreen, kProfileScreen,
                                         kAvatarScreen, kAwardsScreen};
    for (const char* n : kBuilt)
        if (name == n) return ScreenState::Built;
    return ScreenState::NoSuchScreen;
}

}  // namespace QV::Classes::Screens
