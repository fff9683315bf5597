#pragma once
// Exact decimals and fractions for the math activities: a decimal is a whole number of
// hundredths and a fraction a pair of whole numbers, so sums, comparisons and labels never
// meet binary rounding (0.1 + 0.2 is 0.3 here).
#include <string>

namespace Classes::Game::Math {

// The shortest decimal form with a leading 0 below 1: 37 → "0.37", 50 → "0.5", 120 → "1.2",
// 100 → "1". Whole tenths always read with one decimal.
std::string writeHundredths(int hundredths);
// Always two places: 50 → "0.50", 7 → "0.07", 100 → "1.00".
std::string twoPlaces(int hundredths);

struct Fraction {
    int n = 0, d = 1;  // d > 0
};

// Equal values, by cross-multiplying: 1/2 and 2/4 are the same.
bool sameValue(Fraction a, Fraction b);
// a < b, by cross-multiplying.
bool lessThan(Fraction a, Fraction b);
// The value in whole hundredths, halves rounded up: 2/3 → 67, 1/3 → 33.
int roundedHundredths(Fraction f);
// Numerator, "/", denominator, never reduced: "2/4".
std::string writeFraction(Fraction f);

}  // namespace Classes::Game::Math
