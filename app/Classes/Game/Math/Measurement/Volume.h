#pragma once
// Four measuring beakers filled to different levels, marked in cups from 1 to 5 with half-cup
// ticks; the child taps the one that holds the asked amount.
#include "Classes/Game/GameActivity.h"

#include <array>
#include <vector>

namespace Classes::Game::Math::Measurement {

class Volume : public GameActivity {
public:
    explicit Volume(App& app);

    void start() override;
    void tap(int id);
    void verdict(bool right, int id);

    // Amounts in whole hundredths of a cup: 50 to 500 in steps of 50.
    int answer = 0;
    std::array<int, 4> choices{};
    int positionOfAnswer = 1;
    std::vector<engine::GroupPtr> beakerGroup;

    // How far the water's centre lies below the beaker's centre, in undrawn units.
    static double waterDrop(int amount);
    static engine::Point beakerCentre(App& app, int id);

protected:
    void releasePieces() override;
    void createInstruction();
    void createContainers(double x, double y, int amount, int id);

    std::vector<engine::DisplayPtr> fronts_;
};

}  // namespace Classes::Game::Math::Measurement
