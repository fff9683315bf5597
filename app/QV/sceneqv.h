/*
 * Keeps the family area in one object: the screens as plain members, the settings owner and the
 * two clients behind pointers. The accessors lend references into the scene, which hold for as
 * long as it lives; none hands over ownership. Member order matters, as it sets the order of
 * building and, reversed, of destruction.
 */
#pragma once
// "QV.sceneqv": the family area. Loading it sets up the family settings box once per run;
// creating it lays out the backdrop, the screens and the top bar; every entry shows the
// weekly report. It stays loaded for the rest of the run once made.
#include "AppScene.h"
#include "QV/Classes/Background/Background.h"
#include "QV/Classes/HUD/HUD.h"
#include "QV/Classes/Models/Parse.h"
#include "QV/Classes/Models/ParseController.h"
#include "QV/Classes/Screens/AppsScreen.h"
#include "QV/Classes/PopUps/AddAChildPopUp.h"
#include "QV/Classes/PopUps/AddAChildPopUpAvatars.h"
#include "QV/Classes/Screens/LoginScreen.h"
#include "QV/Classes/Screens/PrivacyScreen.h"
#include "QV/Classes/Screens/SettingsScreen.h"
#include "QV/Classes/Screens/SignUpAdScreen.h"
#include "QV/Classes/Screens/AvatarScreen.h"
#include "QV/Classes/Screens/AwardsScreen.h"
#include "QV/Classes/Screens/LoginScreen.h"
#include "QV/Classes/Screens/ProfileInfo.h"
#include "QV/Classes/Screens/ProfileScreen.h"
#include "QV/Classes/Screens/ProfileTableView.h"
#include "QV/Classes/Screens/SignUpScreen.h"
#include "QV/Classes/Screens/StatsScreen.h"
#include "QV/Classes/Screens/VideoPlayerScreen.h"
#include "QV/QVGlobals.h"

#include <memory>

// Comes up in two stages: after construction the settings and the screens exist, but the screens
// have no bus or layer and the clients are null; create() supplies these.
class SceneQV : public AppScene {
public:
    explicit SceneQV(App& app);
    ~SceneQV() override;

    // The clients and the layers are made here; params is not read.
    void create(const engine::Json& params) override;
    // Acts in the Did phase alone, and then only if activeScreen is not 8.
    void show(engine::ScenePhase phase, const engine::Json& params) override;

    // Usable straight after construction. The box it sets up belongs to the App; the key store and
    // the level box belong to it.
    QV::QVGlobals& globals() { return *globals_; }
    QV::Classes::Screens::StatsScreen& statsScreen() { return stats_; }
    QV::Classes::HUD::HUD& hud() { return hud_; }
    QV::Classes::Screens::LoginScreen& loginScreen() { return login_; }
    QV::Classes::Screens::SignUpScreen& signUpScreen() { return signUp_; }
    QV::Classes::Screens::PrivacyScreen& privacyScreen() { return privacy_; }
    QV::Classes::Screens::AppsScreen& appsScreen() { return apps_; }
    QV::Classes::Screens::SettingsScreen& settingsScreen() { return settings_; }
    QV::Classes::Screens::SignUpAdScreen& signUpAdScreen() { return signUpAd_; }
    QV::Classes::Screens::VideoPlayerScreen& videoPlayerScreen() { return video_; }
    QV::Classes::PopUps::AddAChildPopUp& addAChildPopUp() { return addAChild_; }
    QV::Classes::PopUps::AddAChildPopUpAvatars& addAChildAvatars() { return addAChildAvatars_; }
    QV::Classes::Screens::AvatarScreen& avatarScreen() { return avatar_; }
    QV::Classes::Screens::ProfileScreen& profileScreen() { return profile_; }
    QV::Classes::Screens::ProfileTableView& profileTableView() { return profileList_; }
    QV::Classes::Screens::ProfileInfo& profileInfo() { return profileInfo_; }
    QV::Classes::Screens::AwardsScreen& awardsScreen() { return awards_; }
    // Dereferences a pointer that create() fills, so it must not be called before create(); the
    // same holds for parseRest().
    QV::Classes::Models::ParseController& parseController() { return *parse_; }
    // The REST client of the second Parse application (the avatar chooser saves with it).
    QV::Classes::Models::Parse& parseRest() { return *parseRest_; }

    // Null until create(). The screens share screensLayer; the backdrop and the top bar have their
    // own.
    engine::GroupPtr backdropLayer, screensLayer, topBarLayer;

private:
    // Comes first so that it is built before the screens and outlives parse_ and parseRest_, which
    // are both given it.
    std::unique_ptr<QV::QVGlobals> globals_;
    QV::Classes::Background::Background background_;
    QV::Classes::HUD::HUD hud_;
    QV::Classes::Screens::AvatarScreen avatar_;
    QV::Classes::Screens::ProfileScreen profile_;
    QV::Classes::Screens::ProfileTableView profileList_;
    QV::Classes::Screens::ProfileInfo profileInfo_;
    QV::Classes::Screens::StatsScreen stats_;
    QV::Classes::Screens::AwardsScreen awards_;
    QV::Classes::Screens::LoginScreen login_;
    QV::Classes::Screens::SignUpScreen signUp_;
    QV::Classes::Screens::PrivacyScreen privacy_;
    QV::Classes::Screens::AppsScreen apps_;
    QV::Classes::Screens::SettingsScreen settings_;
    QV::Classes::Screens::SignUpAdScreen signUpAd_;
    QV::Classes::Screens::VideoPlayerScreen video_;
    QV::Classes::PopUps::AddAChildPopUp addAChild_;
    QV::Classes::PopUps::AddAChildPopUpAvatars addAChildAvatars_;
    // Declared after the screens and so destroyed before them: avatar_ was given parseRest_'s
    // pointer, and its destructor must not use it.
    std::unique_ptr<QV::Classes::Models::ParseController> parse_;
    std::unique_ptr<QV::Classes::Models::Parse> parseRest_;
};
