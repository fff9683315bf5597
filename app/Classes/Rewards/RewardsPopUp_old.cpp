/*
 * Adapts the reward flow through its hooks: another gate key, one placement per reward and a timer
 * for the wait.
 */
#include "Classes/Rewards/RewardsPopUp_old.h"

#include "App.h"

namespace Classes::Rewards {

RewardsPopUpOld::RewardsPopUpOld(App& app) : RewardsPopUp(app) {
    // openGate() only resets placed_ here, so startGame() does not set this key.
    if (app_.ztSettings) (*app_.ztSettings)["piecesTouchable"] = true;
}

void RewardsPopUpOld::staticInit(const Params& p) {
    bus_ = p.scene;
    disp = nullptr;
    group = engine::newGroup(nullptr);
    group->isVisible = false;
}

void RewardsPopUpOld::onGameState(const engine::Event& e) {
    if (e.phase == "newReward") startGame();
}

bool RewardsPopUpOld::acceptPlacement() {
    // Stays refused until the next startGame() resets placed_ through openGate().
    if (placed_) return false;
    placed_ = true;
    return true;
}

void RewardsPopUpOld::waitThenCleanUp(const std::shared_ptr<engine::Image>&) {
    after(2500, [this] { cleanUp(); });
}

}  // namespace Classes::Rewards
