#include "Classes/Game/ActivityTable.h"

#include "Classes/Game/Grammar/PartsOfSpeech.h"
#include "Classes/Game/Grammar/SentenceJumble.h"
#include "Classes/Game/Grammar/Spelling.h"
#include "Classes/Game/Grammar/Syllables.h"
#include "Classes/Game/Grammar/TensesSentences.h"
#include "Classes/Game/Grammar/TensesWords.h"
#include "Classes/Game/Math/DecimalsFractions/AddDecimals.h"
#include "Classes/Game/Math/DecimalsFractions/DecimalLeastGreatest.h"
#include "Classes/Game/Math/DecimalsFractions/DecimalsToFractions.h"
#include "Classes/Game/Math/DecimalsFractions/FractionsToDecimals.h"
#include "Classes/Game/Math/Geometry/Area.h"
#include "Classes/Game/Math/Geometry/AreaInSquareCentimetres.h"
#include "Classes/Game/Math/Geometry/AreaInSquareCentimetresTwo.h"
#include "Classes/Game/Math/Geometry/IdentifyAngles.h"
#include "Classes/Game/Math/Geometry/PerimeterIrregularShapes.h"
#include "Classes/Game/Math/Geometry/PerimeterRectangles.h"
#include "Classes/Game/Math/Geometry/PerimeterSquares.h"
#include "Classes/Game/Math/Geometry/Perimeters.h"
#include "Classes/Game/Math/Measurement/Celsius.h"
#include "Classes/Game/Math/Measurement/Fahrenheit.h"
#include "Classes/Game/Math/Measurement/Length.h"
#include "Classes/Game/Math/Measurement/Volume.h"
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
        {"Classes.Game.Grammar.SentenceJumble", "newSentenceJumble", make<Grammar::SentenceJumble>},
        {"Classes.Game.Grammar.TensesWords", "newTensesWords", make<Grammar::TensesWords>},
        {"Classes.Game.Grammar.TensesSentences", "newTensesSentences", make<Grammar::TensesSentences>},
        {"Classes.Game.Grammar.Syllables", "newSyllables", make<Grammar::Syllables>},
        {"Classes.Game.Grammar.PartsOfSpeech", "newPartsOfSpeech", make<Grammar::PartsOfSpeech>},
        {"Classes.Game.Grammar.Spelling", "newSpelling", make<Grammar::Spelling>},
        {"Classes.Game.Math.Multiply", "newMultiply", make<Math::Multiply>},
        {"Classes.Game.Math.Divide", "newDivide", make<Math::Divide>},
        {"Classes.Game.Math.Geometry.PerimeterSquares", "newPerimeterSquares", make<Math::Geometry::PerimeterSquares>},
        {"Classes.Game.Math.Geometry.PerimeterIrregularShapes", "newPerimeterIrregularShapes", make<Math::Geometry::PerimeterIrregularShapes>},
        {"Classes.Game.Math.Geometry.PerimeterRectangles", "newPerimeterRectangles", make<Math::Geometry::PerimeterRectangles>},
        {"Classes.Game.Math.Geometry.AreaInSquareCentimetres", "newAreaInSquareCentimetres", make<Math::Geometry::AreaInSquareCentimetres>},
        {"Classes.Game.Math.Geometry.AreaInSquareCentimetresTwo", "newAreaInSquareCentimetresTwo", make<Math::Geometry::AreaInSquareCentimetresTwo>},
        {"Classes.Game.Math.Geometry.IdentifyAngles", "newIdentifyAngles", make<Math::Geometry::IdentifyAngles>},
        {"Classes.Game.Math.Geometry.Perimeters", "newPerimeters", make<Math::Geometry::Perimeters>},
        {"Classes.Game.Math.Geometry.Area", "newArea", make<Math::Geometry::Area>},
        {"Classes.Game.Math.DecimalsFractions.DecimalLeastGreatest", "newDecimalLeastGreatest", make<Math::DecimalsFractions::DecimalLeastGreatest>},
        {"Classes.Game.Math.DecimalsFractions.AddDecimals", "newAddDecimals", make<Math::DecimalsFractions::AddDecimals>},
        {"Classes.Game.Math.DecimalsFractions.FractionsToDecimals", "newFractionsToDecimals", make<Math::DecimalsFractions::FractionsToDecimals>},
        {"Classes.Game.Math.DecimalsFractions.DecimalsToFractions", "newDecimalsToFractions", make<Math::DecimalsFractions::DecimalsToFractions>},
        {"Classes.Game.Math.Measurement.Volume", "newVolume", make<Math::Measurement::Volume>},
        {"Classes.Game.Math.Measurement.Fahrenheit", "newFahrenheit", make<Math::Measurement::Fahrenheit>},
        {"Classes.Game.Math.Measurement.Celsius", "newCelsius", make<Math::Measurement::Celsius>},
        {"Classes.Game.Math.Measurement.Length", "newLength", make<Math::Measurement::Length>},
    };
    return kTable;
}

}  // namespace Classes::Game
