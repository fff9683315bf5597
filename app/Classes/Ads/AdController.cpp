/*
 * Turns game-state events on the app bus into banner and interstitial calls on the ad layer.
 * init() picks the platform and its ad units from the settings; onGameState() then routes each
 * phase, and question phases pass through a counter that chooses between the two kinds of ad.
 * bannerShowing_ is shared by the show and hide methods and keeps a visible banner from being
 * requested again.
 */
#include "Classes/Ads/AdController.h"

#include "App.h"

namespace Classes::Ads {

bool AdController::adsOn() const { return app_.ztSettings->getBool("adsTurnedOn"); }

void AdController::init(const Params& p) {
    // Listens on the app bus whatever bus the caller passes; only disp is taken from p.
    Component::init({.scene = &app_.app, .disp = p.disp});
    auto& zt = *app_.ztSettings;
    // The first flag that is set wins. Amazon and Samsung get a name but no ad units, and
    // setUpAdMob() skips them.
    if (zt.getBool("isiOSApp")) {
        platform_ = "ios";
        bannerUnit_ = zt.getString("admobIdIOSBanner");
        interstitialUnit_ = zt.getString("admobIdIOSInterstitual");
    } else if (zt.getBool("isGplayApp")) {
        platform_ = "gplay";
        bannerUnit_ = zt.getString("admobIdGplayBanner");
        interstitialUnit_ = zt.getString("admobIdGplayInterstitual");
    } else if (zt.getBool("isAmazonApp")) {
        platform_ = "amazon";
    } else if (zt.getBool("isSamsungApp")) {
        platform_ = "samsung";
    }
    app_.log("the platform is " + (platform_.empty() ? std::string("nil") : platform_));
    if (adsOn()) setUpAdMob();
}

engine::AdListener AdController::setUpListener() {
    std::weak_ptr<bool> alive = alive_;
    return [this, alive](const engine::AdEvent& e) {
        // The ad layer may answer after the controller is gone, so the token is checked before
        // app_ is touched.
        if (alive.expired() || !e.isError) return;
        app_.log(e.response);
    };
}

void AdController::setUpAdMob() {
    if (platform_ == "gplay" || platform_ == "ios") app_.engine().ads().init("admob", bannerUnit_, setUpListener());
}

void AdController::setUpVungle() {
    auto& zt = *app_.ztSettings;
    if (platform_ == "gplay") app_.engine().ads().init("vungle", zt.getString("vungleIdGplay"), setUpListener());
    else if (platform_ == "ios") app_.engine().ads().init("vungle", zt.getString("admobIdIOS"), setUpListener());
}

void AdController::showVungle() {
    auto& ads = app_.engine().ads();
    ads.setCurrentProvider("vungle");
    if (ads.isAdAvailable("interstitial")) ads.show("interstitial", "");
}

void AdController::cacheAd() {}

void AdController::onGameState(const engine::Event& e) {
    // Handled ahead of the adsOn() check, so it is logged even with ads turned off.
    if (e.phase == "adsHide") {
        app_.log("hideAds");
        return;
    }
    if (!adsOn()) return;
    if (e.phase == "activityController") {
        showAdLogicController();
    } else if (e.phase == "showAd") {
        showAdLogicController();
        app_.log("showAd fired");
    } else if (e.phase == "gameSceneOpened") {
        showAdmob();
    } else if (e.phase == "menuSceneOpened") {
        // Hiding clears bannerShowing_; without that, showAdmob() would return early and request
        // nothing.
        hideAdmob();
        showAdmob();
    }
}

void AdController::showAdLogicController() {
    ++activityNumber_;
    app_.log("the activityNumber is " + std::to_string(activityNumber_));
    int every = static_cast<int>(app_.ztSettings->getNumber("adsMultiplier", 8));
    // With the default of 8, questions 8, 16 and 24 bring an interstitial and the others a banner.
    // A multiplier below 1 truncates to 0 or less, and the first test then avoids a division by
    // zero and leaves banners only.
    if (every > 0 && activityNumber_ % every == 0) showAd();
    else showAdmob();
}

void AdController::showAd() {
    // Cleared so that the next question asks for the banner again: after an interstitial on
    // question 8, question 9 gets past the check in showAdmob().
    bannerShowing_ = false;
    auto& ads = app_.engine().ads();
    ads.setCurrentProvider("admob");
    ads.show("interstitial", interstitialUnit_);
}

void AdController::showAdmob() {
    if (bannerShowing_) return;
    bannerShowing_ = true;
    auto& ads = app_.engine().ads();
    ads.setCurrentProvider("admob");
    ads.show("banner", bannerUnit_, 0, app_.screen._H - 75);
}

void AdController::hideAdmob() {
    auto& ads = app_.engine().ads();
    ads.setCurrentProvider("admob");
    bannerShowing_ = false;
    ads.hide();
}

}  // namespace Classes::Ads
