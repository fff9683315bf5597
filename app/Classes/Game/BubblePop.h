#pragma once
// Not loaded by the running app; a burst of red bubbles where a balloon pops ("ballonPop" {x, y} on the scene bus): 56
// bubbles flung out on the stage, above everything, moving in the bursts' physics world and
// shrinking away within 400 ms.
#include "Classes/Component.h"
#include "Classes/Game/Particles.h"

#include <memory>
#include <vector>

namespace Classes::Game {

class BubblePop : public Component {
public:
    static constexpr int kBubbles = 56;
    static constexpr double kFadeDelayMs = 100, kFadeMs = 300;

    explicit BubblePop(App& app, std::shared_ptr<BurstWorld> world = nullptr);
    ~BubblePop() override;
    // The group is made hidden in disp; it shows at the first burst.
    void init(const Params& p) override;
    void onGameState(const engine::Event& e) override;
    void dispose() override;
    void pop(double x, double y);

    size_t bubblesOnStage() const;
    const BurstFlight* flight() const { return flight_.get(); }

private:
    void removeBubbles();
    std::shared_ptr<BurstWorld> world_;
    std::unique_ptr<BurstFlight> flight_;
    engine::TimerHandle flightTimer_;
    std::vector<std::weak_ptr<engine::DisplayObject>> bubbles_;
};

}  // namespace Classes::Game
