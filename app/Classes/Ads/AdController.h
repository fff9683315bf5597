#pragma once
// Shows ads through the ad layer: the bottom banner on the menus and in play, and an
// interstitial on every adsMultiplier-th question of a launch, all only while adsTurnedOn. It
// also carries a video-ad provider's set-up and show, which no phase leads to.
#include "Classes/Component.h"
#include "engine/platform/AdsLayer.h"

#include <memory>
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
    // The video-ad provider: set up with its own unit on "gplay" and "ios", shown as an
    // interstitial only when the provider reports one ready. Nothing calls these.
    void setUpVungle();
    void showVungle();
    // Asks for nothing: the providers fetch their ads themselves.
    void cacheAd();

    const std::string& platform() const { return platform_; }
    int activityNumber() const { return activityNumber_; }
    bool bannerShowing() const { return bannerShowing_; }

private:
    bool adsOn() const;
    // The providers' set-up listener: logs the provider's answer when it reports an error.
    engine::AdListener setUpListener();

    std::string platform_;
    std::string bannerUnit_, interstitialUnit_;
    int activityNumber_ = 0;
    bool bannerShowing_ = false;
    // Lets the listener the ad layer keeps notice that this controller is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Classes::Ads
