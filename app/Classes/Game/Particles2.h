#pragma once
// The confetti burst on "particles2": the win sound, then 76 paper squares in the twelve
// confetti colours, falling under the bursts' gravity inside the component's group, so they
// go with the scene.
#include "Classes/Game/Particles.h"

namespace Classes::Game {

class Particles2 : public Component {
public:
    static constexpr int kPieces = 76;

    explicit Particles2(App& app, std::shared_ptr<BurstWorld> world = nullptr);
    void onGameState(const engine::Event& e) override;
    void createGush(double x, double y);
    void dispose() override;

    static const engine::Color kColours[12];

private:
    std::shared_ptr<BurstWorld> world_;
    std::unique_ptr<BurstFlight> flight_;
    engine::TimerHandle flightTimer_;
};

}  // namespace Classes::Game
