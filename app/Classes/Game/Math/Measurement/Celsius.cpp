/*
 * Gives Thermometers its Celsius scale. The two lists run in parallel: a reading is drawn with the
 * height at the same index, so 0 degrees pairs with 117.
 */
#include "Classes/Game/Math/Measurement/Celsius.h"
#include "Classes/Game/ActivityTable.h"

namespace Classes::Game::Math::Measurement {

Celsius::Celsius(App& app)
    : Thermometers(app, activityRow<Celsius>(),
                   {{-35, -30, -25, -20, -15, -10, -5, 0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60},
                    {15, 29, 43, 58, 73, 87, 102, 117, 132, 147, 162, 178, 193, 208, 223, 240, 251, 269, 284, 299},
                    "images/gamescreen/thermometer_c.png",
                    " degrees Celsius?",
                    "celcius"}) {}

}  // namespace Classes::Game::Math::Measurement
