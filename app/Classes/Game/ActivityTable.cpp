/*
 * Holds the two constant tables, activities and subjects, and the lookups that read the first of
 * them. A row is written as plain text fields, and the row template adds the class's type and a
 * function that builds it, so text and class cannot be paired in two places. Callers then find
 * rows by class, by voice phase or by subject, each with a front-to-back search. The subject
 * string is what joins the two tables: a key of subjectTable() passed to startPhasesOf() gives the
 * activities behind that button. Both tables are built on first use and never change afterwards.
 */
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

// Completes a row for the activity class T: the caller fills in the text fields, and this sets
// type and make, overwriting whatever they held. T has to be a complete type, which is why each
// activity's header is included above. It also has to derive from GameActivity and be
// constructible from an App&, or the row does not compile. Taking both values from the one
// template argument keeps the type that rowOf() compares and the class that make builds the same.
template <class T>
ActivityRow row(ActivityRow r) {
    // This is the key rowOf() searches by. A row that skipped this helper would keep the default
    // typeid(void), and activityRow<T>() would not find it.
    r.type = typeid(T);
    // The lambda captures nothing, so it converts to the plain function pointer that ActivityRow
    // stores; capturing anything here would stop it compiling. Nothing is built while the table is
    // being filled: each call of make creates a new activity and hands its ownership to the caller
    // as a GameActivity pointer.
    r.make = [](App& app) -> std::unique_ptr<GameActivity> { return std::make_unique<T>(app); };
    return r;
}

}  // namespace

// Row order is the order the controller sets the activities up, and within a subject the
// order of its draw.
const std::vector<ActivityRow>& activityTable() {
    // Built once, at the first call, and kept for the rest of the run. The vector is const, so the
    // references and pointers that rowOf() and rowWithVoicePhase() hand out stay good while it
    // lives. Fields have to be named in the order ActivityRow declares them, and one left out
    // keeps its default: no row sets grade, so each has "3", and Length, which names no subject or
    // report code, has "" for both. Each row gives either clips or a voiceRule, not both. Rows
    // that share a voicePhase, such as the eight geometry ones, also name the same rule.
    static const std::vector<ActivityRow> kTable = {
        row<Grammar::SentenceJumble>({
            .module = "Classes.Game.Grammar.SentenceJumble",
            .startPhase = "newSentenceJumble",
            .subject = "sentenceJumble",
            .exerciseCode = "QVG3-A10-SenteceJumble",
            .group = "Reading",
            .reportCode = "QVG3-A03-SenteceJumble",
            .reportName = "Sentece Jumble",
            .voicePhase = "onCompleteSentence",
            .clips = {{"question", "questions/arrange-complete-sentence"}},
        }),
        row<Grammar::TensesWords>({
            .module = "Classes.Game.Grammar.TensesWords",
            .startPhase = "newTensesWords",
            .subject = "grammarAndTense",
            .exerciseCode = "QVG3-A08-GrammarTense",
            .group = "Grammar",
            .reportCode = "QVG3-A08-GrammarTense",
            .reportName = "Grammar & Tense",
            .voicePhase = "onTensens",
            .voiceRule = Utils::tensesPrompt,
        }),
        row<Grammar::TensesSentences>({
            .module = "Classes.Game.Grammar.TensesSentences",
            .startPhase = "newTensesSentences",
            .subject = "grammarAndTense",
            .exerciseCode = "QVG3-A08-GrammarTense",
            .group = "Grammar",
            .reportCode = "QVG3-A08-GrammarTense",
            .reportName = "Grammar & Tense",
            .voicePhase = "onTensens",
            .voiceRule = Utils::tensesPrompt,
        }),
        row<Grammar::Syllables>({
            .module = "Classes.Game.Grammar.Syllables",
            .startPhase = "newSyllables",
            .subject = "syllables",
            .exerciseCode = "QVG3-A06-Syllable",
            .group = "Syllable",
            .reportCode = "QVG3-A06-Syllable",
            .reportName = "Syllable",
            .voicePhase = "onSyllables",
            .clips = {{"question", "questions/separate-syllables-circles"}},
        }),
        row<Grammar::PartsOfSpeech>({
            .module = "Classes.Game.Grammar.PartsOfSpeech",
            .startPhase = "newPartsOfSpeech",
            .subject = "partsOfSpeech",
            .exerciseCode = "Part of Speech",
            .group = "Reading",
            .reportCode = "QVG3-A04-PartSpeech",
            .reportName = "Part of Speech",
            .voicePhase = "onGrammar",
            .voiceRule = Utils::grammarPrompt,
        }),
        row<Grammar::Spelling>({
            .module = "Classes.Game.Grammar.Spelling",
            .startPhase = "newSpelling",
            .subject = "spelling",
            .exerciseCode = "QVG3-A07-Spelling",
            .group = "Spelling",
            .reportCode = "QVG3-A07-Spelling",
            .reportName = "Spelling",
            .voicePhase = "onBeginSpellTheWord",
            .voiceRule = Utils::spellTheWordPrompt,
        }),
        row<Math::Multiply>({
            .module = "Classes.Game.Math.Multiply",
            .startPhase = "newMultiply",
            .subject = "multiply",
            .exerciseCode = "QVG3-A01-Multiply",
            .group = "Mutliplication",
            .reportCode = "QVG3-A01-Multiply",
            .reportName = "Mutliplication",
            .voicePhase = "onMultiplySolve",
            .clips = {{"question", "questions/multiply-and-find-the-answer"}},
        }),
        row<Math::Divide>({
            .module = "Classes.Game.Math.Divide",
            .startPhase = "newDivide",
            .subject = "divide",
            .exerciseCode = "QVG3-A02-Divide",
            .group = "Division",
            .reportCode = "QVG3-A02-Divide",
            .reportName = "Division",
            .voicePhase = "onDivideSolve",
            .clips = {{"question", "questions/divide-and-find-the-answers"}},
        }),
        row<Math::Geometry::PerimeterSquares>({
            .module = "Classes.Game.Math.Geometry.PerimeterSquares",
            .startPhase = "newPerimeterSquares",
            .subject = "geometry",
            .exerciseCode = "QVG3-A19-PerimeterSquares",
            .group = "Geometry",
            .reportCode = "QVG3-A19-PerimeterSquares",
            .reportName = "Perimeter Squares",
            .voicePhase = "onGeometry",
            .voiceRule = Utils::geometryPrompt,
        }),
        row<Math::Geometry::PerimeterIrregularShapes>({
            .module = "Classes.Game.Math.Geometry.PerimeterIrregularShapes",
            .startPhase = "newPerimeterIrregularShapes",
            .subject = "geometry",
            .exerciseCode = "QVG3-A16-PerimeterIrregularShapes",
            .group = "Geometry",
            .reportCode = "QVG3-A16-PerimeterIrregularShapes",
            .reportName = "Perimeter Irregular Shapes",
            .voicePhase = "onGeometry",
            .voiceRule = Utils::geometryPrompt,
        }),
        row<Math::Geometry::PerimeterRectangles>({
            .module = "Classes.Game.Math.Geometry.PerimeterRectangles",
            .startPhase = "newPerimeterRectangles",
            .subject = "geometry",
            .exerciseCode = "QVG3-A17-PerimeterRectangles",
            .group = "Geometry",
            .reportCode = "QVG3-A17-PerimeterRectangles",
            .reportName = "Perimeter Rectangles",
            .voicePhase = "onGeometry",
            .voiceRule = Utils::geometryPrompt,
        }),
        row<Math::Geometry::AreaInSquareCentimetres>({
            .module = "Classes.Game.Math.Geometry.AreaInSquareCentimetres",
            .startPhase = "newAreaInSquareCentimetres",
            .subject = "geometry",
            .exerciseCode = "QVG3-A14-AreaInSquareCentimetres",
            .group = "Geometry",
            .reportCode = "QVG3-A14-AreaInSquareCentimetres",
            .reportName = "Area in Square Centimetres",
            .voicePhase = "onGeometry",
            .voiceRule = Utils::geometryPrompt,
        }),
        row<Math::Geometry::AreaInSquareCentimetresTwo>({
            .module = "Classes.Game.Math.Geometry.AreaInSquareCentimetresTwo",
            .startPhase = "newAreaInSquareCentimetresTwo",
            .subject = "geometry",
            .exerciseCode = "QVG3-A14-AreaInSquareCentimetres",
            .group = "Geometry",
            .reportCode = "QVG3-A14-AreaInSquareCentimetres",
            .reportName = "Area in Square Centimetres",
            .voicePhase = "onGeometry",
            .voiceRule = Utils::geometryPrompt,
        }),
        row<Math::Geometry::IdentifyAngles>({
            .module = "Classes.Game.Math.Geometry.IdentifyAngles",
            .startPhase = "newIdentifyAngles",
            .subject = "geometry",
            .exerciseCode = "QVG3-A15-IdentifyAngles",
            .group = "Geometry",
            .reportCode = "QVG3-A15-IdentifyAngles",
            .reportName = "Identify Angles",
            .voicePhase = "onGeometry",
            .voiceRule = Utils::geometryPrompt,
        }),
        row<Math::Geometry::Perimeters>({
            .module = "Classes.Game.Math.Geometry.Perimeters",
            .startPhase = "newPerimeters",
            .subject = "geometry",
            .exerciseCode = "QVG3-A18-Perimeters",
            .group = "Geometry",
            .reportCode = "QVG3-A18-Perimeters",
            .reportName = "Perimeters",
            .voicePhase = "onGeometry",
            .voiceRule = Utils::geometryPrompt,
        }),
        row<Math::Geometry::Area>({
            .module = "Classes.Game.Math.Geometry.Area",
            .startPhase = "newArea",
            .subject = "geometry",
            .exerciseCode = "QVG3-A13-Area",
            .group = "Geometry",
            .reportCode = "QVG3-A13-Area",
            .reportName = "Area",
            .voicePhase = "onGeometry",
            .voiceRule = Utils::geometryPrompt,
        }),
        row<Math::DecimalsFractions::DecimalLeastGreatest>({
            .module = "Classes.Game.Math.DecimalsFractions.DecimalLeastGreatest",
            .startPhase = "newDecimalLeastGreatest",
            .subject = "decimalsFractions",
            .exerciseCode = "QVG3-A05-DecimalFraction",
            .group = "Computation",
            .reportCode = "QVG3-A05-DecimalFraction",
            .reportName = "Decimal & Fraction",
            .voicePhase = "onDecimalFraction",
            .voiceRule = Utils::decimalLeastGreatestPrompt,
        }),
        row<Math::DecimalsFractions::AddDecimals>({
            .module = "Classes.Game.Math.DecimalsFractions.AddDecimals",
            .startPhase = "newAddDecimals",
            .subject = "decimalsFractions",
            .exerciseCode = "QVG3-A05-DecimalFraction",
            .group = "Computation",
            .reportCode = "QVG3-A05-DecimalFraction",
            .reportName = "Decimal & Fraction",
            .voicePhase = "onAddDecimals",
            .voiceRule = Utils::addDecimalsPrompt,
        }),
        row<Math::DecimalsFractions::FractionsToDecimals>({
            .module = "Classes.Game.Math.DecimalsFractions.FractionsToDecimals",
            .startPhase = "newFractionsToDecimals",
            .subject = "decimalsFractions",
            .exerciseCode = "QVG3-A05-DecimalFraction",
            .group = "Computation",
            .reportCode = "QVG3-A05-DecimalFraction",
            .reportName = "Decimal & Fraction",
            .voicePhase = "onFractionToDecimal",
            .voiceRule = Utils::fractionToDecimalPrompt,
        }),
        row<Math::DecimalsFractions::DecimalsToFractions>({
            .module = "Classes.Game.Math.DecimalsFractions.DecimalsToFractions",
            .startPhase = "newDecimalsToFractions",
            .subject = "decimalsFractions",
            .exerciseCode = "QVG3-A05-DecimalFraction",
            .group = "Computation",
            .reportCode = "QVG3-A05-DecimalFraction",
            .reportName = "Decimal & Fraction",
            .voicePhase = "onDecimaltoFraction",
            .voiceRule = Utils::decimalToFractionPrompt,
        }),
        row<Math::Measurement::Volume>({
            .module = "Classes.Game.Math.Measurement.Volume",
            .startPhase = "newVolume",
            .subject = "measurement",
            .exerciseCode = "QVG3-A09-Volume",
            .group = "Measurement",
            .reportCode = "QVG3-A09-Volume",
            .reportName = "Volume",
            .voicePhase = "onVolume",
            .voiceRule = Utils::volumePrompt,
        }),
        row<Math::Measurement::Fahrenheit>({
            .module = "Classes.Game.Math.Measurement.Fahrenheit",
            .startPhase = "newFahrenheit",
            .subject = "measurement",
            .exerciseCode = "QVG3-A11-Fahrenhiet",
            .group = "Measurement",
            .reportCode = "QVG3-A11-Fahrenhiet",
            .reportName = "Fahrenhiet",
            .voicePhase = "onFahrenheit",
            .voiceRule = Utils::thermometerPrompt,
        }),
        row<Math::Measurement::Celsius>({
            .module = "Classes.Game.Math.Measurement.Celsius",
            .startPhase = "newCelsius",
            .subject = "measurement",
            .exerciseCode = "QVG3-A12-Celsius",
            .group = "Measurement",
            .reportCode = "QVG3-A12-Celsius",
            .reportName = "Celsius",
            .voicePhase = "onFahrenheit",
            .voiceRule = Utils::thermometerPrompt,
        }),
        row<Math::Measurement::Length>({
            .module = "Classes.Game.Math.Measurement.Length",
            .startPhase = "newLength",
            .exerciseCode = "QVG3-A10-Length",
            .group = "Measurement",
            .voicePhase = "onLength",
            .clips = {{"questionOne", "questions/drag-your-answer-to-the-trash-bin"}},
        }),
    };
    return kTable;
}

// The values are given by position: key, mixedDraw, image, width, fx, fy. The last three are all
// numbers, so swapping two of them still compiles. A key has to match the subject text of its rows
// in activityTable() letter for letter, or startPhasesOf() returns nothing for it. The mixedDraw
// numbers use 1 to 10 once each and do not follow the row order: decimalsFractions comes first but
// has 9. Each half of the menu is two columns with a fifth button midway below, as 0.28 lies
// between 0.18 and 0.38, and the right half is the left moved by 0.40.
const std::vector<SubjectRow>& subjectTable() {
    // Math on the left, grammar on the right.
    static const std::vector<SubjectRow> kSubjects = {
        {"decimalsFractions", 9, "deci-fractions-btn.png", 180, 0.18, 0.22},
        {"multiply", 5, "multiplication-btn.png", 180, 0.38, 0.22},
        {"geometry", 8, "geometry-btn.png", 180, 0.18, 0.40},
        {"measurement", 10, "measurements-btn.png", 180, 0.38, 0.40},
        {"divide", 6, "division-btn.png", 180, 0.28, 0.58},
        {"sentenceJumble", 1, "sentence-jumble-btn.png", 180, 0.58, 0.22},
        {"partsOfSpeech", 2, "parts-speech-btn.png", 180, 0.78, 0.22},
        {"syllables", 3, "syllables-btn.png", 180, 0.58, 0.40},
        {"grammarAndTense", 7, "grammar-tenses-btn.png", 180, 0.78, 0.40},
        {"spelling", 4, "spelling-btn.png", 180, 0.68, 0.58},
    };
    return kSubjects;
}

// Compares exact types, so a class derived from a listed one does not find its parent's row. For
// example, typeid(Math::Divide) gives the row that starts with "newDivide", while CapitalLetters,
// which has no row, gives the empty one. The result is a reference into a table that lasts for the
// run, so callers can keep it without copying the row.
const ActivityRow& rowOf(const std::type_index& type) {
    for (const auto& r : activityTable())
        if (r.type == type) return r;
    // A shared row of defaults, so that the function can return a reference even when nothing
    // matches. Its texts are "" apart from grade, which is "3", and its make and voiceRule are
    // null, so a caller that may pass an unlisted class has to test make before calling it.
    static const ActivityRow kNone;
    return kNone;
}

// Compares the text of the phase, not the pointer, and stops at the first match in row order. For
// "onFahrenheit" that is the Fahrenheit row, although Celsius sends the same phase, so the result
// tells which clips or rule to use but not which activity is asking. Giving a later row of a
// shared phase different clips would have no effect through this lookup. The pointer belongs to
// the table and must not be deleted.
const ActivityRow* rowWithVoicePhase(const std::string& phase) {
    for (const auto& r : activityTable())
        if (phase == r.voicePhase) return &r;
    // Unlike rowOf(), a miss gives null here, so the result has to be tested before it is used.
    return nullptr;
}

// Collects the matches in table order, so moving a row also moves its phase in the result.
// "grammarAndTense" gives newTensesWords and then newTensesSentences, "multiply" gives the single
// newMultiply, and a subject that no row names gives an empty list. The strings are copies that
// the caller owns.
std::vector<std::string> startPhasesOf(const std::string& subject) {
    std::vector<std::string> phases;
    // An empty subject marks a row that belongs to no subject, as Length does. Without this test,
    // asking for "" would match that row and return newLength as if it were a subject's activity.
    if (subject.empty()) return phases;
    for (const auto& r : activityTable())
        if (subject == r.subject) phases.emplace_back(r.startPhase);
    return phases;
}

}  // namespace Classes::Game
