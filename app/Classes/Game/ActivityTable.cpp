#include "Classes/Game/ActivityTable.h"

#include "Classes/Game/Math/Divide.h"
#include "Classes/Game/Math/Multiply.h"

namespace Classes::Game {

namespace {
template <class T>
std::unique_ptr<GameActivity> make(App& app) {
    return std::make_unique<T>(app);
}
}  // namespace

const std::vector<ActivityEntry>& activityTable() {
    static const std::vector<ActivityEntry> kTable = {
        {"Classes.Game.Grammar.SentenceJumble", "newSentenceJumble", {}},
        {"Classes.Game.Grammar.TensesWords", "newTensesWords", {}},
        {"Classes.Game.Grammar.TensesSentences", "newTensesSentences", {}},
        {"Classes.Game.Grammar.Syllables", "newSyllables", {}},
        {"Classes.Game.Grammar.PartsOfSpeech", "newPartsOfSpeech", {}},
        {"Classes.Game.Grammar.Spelling", "newSpelling", {}},
        {"Classes.Game.Math.Multiply", "newMultiply", make<Math::Multiply>},
        {"Classes.Game.Math.Divide", "newDivide", make<Math::Divide>},
        {"Classes.Game.Math.Geometry.PerimeterSquares", "newPerimeterSquares", {}},
        {"Classes.Game.Math.Geometry.PerimeterIrregularShapes", "newPerimeterIrregularShapes", {}},
        {"Classes.Game.Math.Geometry.PerimeterRectangles", "newPerimeterRectangles", {}},
        {"Classes.Game.Math.Geometry.AreaInSquareCentimetres", "newAreaInSquareCentimetres", {}},
        {"Classes.Game.Math.Geometry.AreaInSquareCentimetresTwo", "newAreaInSquareCentimetresTwo", {}},
        {"Classes.Game.Math.Geometry.IdentifyAngles", "newIdentifyAngles", {}},
        {"Classes.Game.Math.Geometry.Perimeters", "newPerimeters", {}},
        {"Classes.Game.Math.Geometry.Area", "newArea", {}},
        {"Classes.Game.Math.DecimalsFractions.DecimalLeastGreatest", "newDecimalLeastGreatest", {}},
        {"Classes.Game.Math.DecimalsFractions.AddDecimals", "newAddDecimals", {}},
        {"Classes.Game.Math.DecimalsFractions.FractionsToDecimals", "newFractionsToDecimals", {}},
        {"Classes.Game.Math.DecimalsFractions.DecimalsToFractions", "newDecimalsToFractions", {}},
        {"Classes.Game.Math.Measurement.Volume", "newVolume", {}},
        {"Classes.Game.Math.Measurement.Fahrenheit", "newFahrenheit", {}},
        {"Classes.Game.Math.Measurement.Celsius", "newCelsius", {}},
        {"Classes.Game.Math.Measurement.Length", "newLength", {}},
    };
    return kTable;
}

}  // namespace Classes::Game
