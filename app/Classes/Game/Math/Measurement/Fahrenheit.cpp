/*
 * Gives Thermometers its Fahrenheit scale. The two lists run in parallel: a reading is drawn with
 * the height at the same index, so 30 degrees pairs with 131.
 */
#include "Classes/Game/Math/Measurement/Fahrenheit.h"
#include "Classes/Game/ActivityTable.h"

namespace Classes::Game::Math::Measurement {

Fahrenheit::Fahrenheit(App& app)
    : Thermometers(app, activityRow<Fahrenheit>(),
                   {{-50, -40, -30, -20, -10, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140},
                    {15, 29, 43, 58, 73, 87, 103, 117, 131, 148, 161, 178, 193, 208, 223, 237, 252, 269, 284, 299},
                    "images/gamescreen/thermometer_f.png",
                    " degrees Fahrenheit?",
                    "fahrenheit"}) {}

}  // namespace Classes::Game::Math::Measurement
