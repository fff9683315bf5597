#pragma once
// The reward step of a long run: the child drags one of four stickers onto the board, where
// the stickers earned before are shown; the choice is saved and play goes on.
#include "Classes/Component.h"

#include <array>
#include <vector>

namespace Classes::Rewards {

class RewardsPopUp : public Component {
public:
    static constexpr int kFrames = 35;
    static constexpr double kFrameSize = 128;  // one sticker of the sheet, in units
    static constexpr double kScale = 0.8;

    using Component::Component;
    void onGameState(const engine::Event& e) override;
    void startGame();
    void createOldRewards();
    void cleanUp();
    void leaveScene();

    // True when a centre at (x, y) lies on the board (bounds excluded).
    static bool onBoard(double x, double y) { return x > 220 && x < 900 && y > 200 && y < 600; }
    // A sticker of the sheet, centred at (x, y).
    static std::shared_ptr<engine::Image> sticker(engine::Group* parent, int frame, double x, double y);

protected:
    // The settings key that gates the stickers' touches.
    virtual const char* gateKey() const { return "rewardsTouchable"; }
    // Opens the gate at the start of a reward; the older pop-up leaves its gate as it is.
    virtual void openGate();
    // A sticker was placed: may it be saved? The older pop-up saves only the first.
    virtual bool acceptPlacement() { return true; }
    // The wait between the placed sticker and the end of the reward.
    virtual void waitThenCleanUp(const std::shared_ptr<engine::Image>& placed);

private:
    bool touch(const std::shared_ptr<engine::Image>& s, int frame, const engine::TouchEvent& e);

    double offsetX_ = 0, offsetY_ = 0;
    bool held_ = false;
};

}  // namespace Classes::Rewards
