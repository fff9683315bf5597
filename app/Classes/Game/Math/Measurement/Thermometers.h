#pragma once
// Three thermometers side by side with red columns at different heights; the child taps the
// one that reads the asked temperature.
#include "Classes/Game/GameActivity.h"

#include <array>
#include <string>
#include <vector>

namespace Classes::Game::Math::Measurement {

struct ThermometerScale {
    std::array<int, 20> measurements;  // readings, rising
    std::array<int, 20> heights;       // column height of each reading, in drawn units
    std::string image;
    std::string unitWords;  // after the reading in the question
    std::string temp;       // the voice's name of the scale
};

class Thermometers : public GameActivity {
public:
    Thermometers(App& app, const ActivityRow& row, ThermometerScale scale);

    void start() override;
    void tap(int id, double tapX);
    void verdict(bool right, int id);

    int randomNum = 1;
    int answer = 0;
    std::array<int, 3> choices{};
    int positionOfAnswer = 1;
    const ThermometerScale& scale() const { return scale_; }
    // The column height drawn for a reading of the scale (its table height plus 1.5).
    double columnHeight(int reading) const;

protected:
    void releasePieces() override;
    void createInstruction();
    void createThermometers(double x, double y, int reading, int id);

    ThermometerScale scale_;
    std::vector<engine::DisplayPtr> images_, columns_;
};

}  // namespace Classes::Game::Math::Measurement
