#pragma once
// Not loaded by the running app; the earlier reward pop-up: the same board and stickers, gated by the touch gate the sound
// player shares, finishing on a plain timer. Only the first sticker placed in a reward is kept.
#include "Classes/Rewards/RewardsPopUp.h"

namespace Classes::Rewards {

class RewardsPopUpOld : public RewardsPopUp {
public:
    // Opens the shared touch gate as soon as the pop-up exists.
    explicit RewardsPopUpOld(App& app);

    // Makes a hidden group that is not put into params.disp.
    void staticInit(const Params& p);
    // Only "newReward" is answered; the timer goes with the component when it is disposed.
    void onGameState(const engine::Event& e) override;

protected:
    const char* gateKey() const override { return "piecesTouchable"; }
    void openGate() override { placed_ = false; }
    bool acceptPlacement() override;
    void waitThenCleanUp(const std::shared_ptr<engine::Image>& placed) override;

private:
    bool placed_ = false;
};

}  // namespace Classes::Rewards
