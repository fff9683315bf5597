#pragma once
// Shows ads through the ad layer: the bottom banner on the menus and in play, and an
// interstitial on every adsMultiplier-th question of a launch, all only while adsTurnedOn.
#include "Classes/Component.h"

#include <string>

namespace Classes::Ads {

class AdController : public Component {
public:
    using Component::Component;
    void init(const Params& p) override;
    void onGameState(const engine::Event& e) override;

    void setUpAdMob();
    void showAdLogicController();
    void showAd();
    void showAdmob();
    void hideAdmob();

    const std::string& platform() const { return platform_; }
    int activityNumber() const { return activityNumber_; }
    bool bannerShowing() const { return bannerShowing_; }

private:
    bool adsOn() const;

    std::string platform_;
    std::string bannerUnit_, interstitialUnit_;
    int activityNumber_ = 0;
    bool bannerShowing_ = false;
};

}  // namespace Classes::Ads
