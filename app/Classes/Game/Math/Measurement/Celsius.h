#pragma once
// Reading a thermometer in degrees Celsius, -35 to 60.
#include "Classes/Game/Math/Measurement/Thermometers.h"

namespace Classes::Game::Math::Measurement {

class Celsius : public Thermometers {
public:
    explicit Celsius(App& app);
};

}  // namespace Classes::Game::Math::Measurement
