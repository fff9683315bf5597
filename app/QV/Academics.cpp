#include "QV/Academics.h"

namespace QV {

const Academics& academics() {
    static const Academics kAcademics{
        {"Computation", "Grammar", "Reading", "Spelling", "Mutliplication", "Division", "Measurement", "Geometry"},
        {{
            {"QVG3-A01-Multiply", "Mutliplication"},
            {"QVG3-A02-Divide", "Division"},
            {"QVG3-A03-SenteceJumble", "Sentece Jumble"},
            {"QVG3-A04-PartSpeech", "Part of Speech"},
            {"QVG3-A05-DecimalFraction", "Decimal & Fraction"},
            {"QVG3-A06-Syllable", "Syllable"},
            {"QVG3-A07-Spelling", "Spelling"},
            {"QVG3-A08-GrammarTense", "Grammar & Tense"},
            {"QVG3-A09-Volume", "Volume"},
            {"QVG3-A11-Fahrenhiet", "Fahrenhiet"},
            {"QVG3-A12-Celsius", "Celsius"},
            {"QVG3-A13-Area", "Area"},
            {"QVG3-A14-AreaInSquareCentimetres", "Area in Square Centimetres"},
            {"QVG3-A15-IdentifyAngles", "Identify Angles"},
            {"QVG3-A16-PerimeterIrregularShapes", "Perimeter Irregular Shapes"},
            {"QVG3-A17-PerimeterRectangles", "Perimeter Rectangles"},
            {"QVG3-A18-Perimeters", "Perimeters"},
            {"QVG3-A19-PerimeterSquares", "Perimeter Squares"},
        }},
    };
    return kAcademics;
}

std::vector<std::string> codesCountedUnder(const std::string& rowCode) {
    // The sentence-jumble and parts-of-speech activities send codes of their own; without
    // these their rows would never fill.
    struct Alias {
        const char* rowCode;
        const char* sentCode;
    };
    static const Alias kAliases[] = {
        {"QVG3-A03-SenteceJumble", "QVG3-A10-SenteceJumble"},
        {"QVG3-A04-PartSpeech", "Part of Speech"},
    };
    std::vector<std::string> codes{rowCode};
    for (const auto& a : kAliases)
        if (rowCode == a.rowCode) codes.emplace_back(a.sentCode);
    return codes;
}

}  // namespace QV
