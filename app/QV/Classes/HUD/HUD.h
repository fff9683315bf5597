#pragma once
// The family area's top bar: the bar picture, Home, the report button and the child badge.
// It rebuilds itself when a parent logs in or out.
#include "Classes/Component.h"
#include "QV/Classes/HUD/AvatarDisplay.h"
#include "QV/Classes/HUD/HomeButton.h"
#include "QV/Classes/HUD/StatsBtn.h"

#include <functional>
#include <memory>

namespace QV::Classes::HUD {

class HUD : public ::Classes::Component {
public:
    explicit HUD(App& app);
    void init(const ::Classes::Params& p) override;
    void start();
    void resetHUD();
    void onQVState(const engine::Event& e);

    AvatarDisplay& avatarDisplay() { return avatar_; }
    // Passed to the badge: how the box is saved after an avatar change.
    std::function<void()> saveBox;

private:
    engine::Bus* sceneBus_ = nullptr;
    HomeButton home_;
    StatsBtn stats_;
    AvatarDisplay avatar_;
};

}  // namespace QV::Classes::HUD
