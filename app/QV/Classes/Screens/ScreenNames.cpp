#include "QV/Classes/Screens/ScreenNames.h"

namespace QV::Classes::Screens {

ScreenState screenState(const std::string& name) {
    static const char* const kBuilt[] = {kStatsScreen, kLoginScreen, kSignUpScreen, kAddAChildScreen};
    static const char* const kToCome[] = {"profileScreen",
                                          "settingsScreen", "privacyScreen", "homeScreen", "avatarScreen",
                                          "awardsScreen", "appsScreen", "videoPlayerScreen"};
    for (const char* n : kBuilt)
        if (name == n) return ScreenState::Built;
    for (const char* n : kToCome)
        if (name == n) return ScreenState::NotBuiltYet;
    return ScreenState::NoSuchScreen;
}

}  // namespace QV::Classes::Screens
