#pragma once
// Reading a thermometer in degrees Fahrenheit, -50 to 140.
#include "Classes/Game/Math/Measurement/Thermometers.h"

namespace Classes::Game::Math::Measurement {

class Fahrenheit : public Thermometers {
public:
    explicit Fahrenheit(App& app);
};

}  // namespace Classes::Game::Math::Measurement
