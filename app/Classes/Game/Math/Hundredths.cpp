/*
 * Formats hundredths as text and compares, rounds and writes fractions, using integer arithmetic
 * throughout.
 */
#include "Classes/Game/Math/Hundredths.h"

#include <cstdlib>

namespace Classes::Game::Math {

namespace {
std::string digits2(int v) { return std::string(1, char('0' + v / 10)) + char('0' + v % 10); }
}  // namespace

std::string writeHundredths(int hundredths) {
    // The sign is set aside because division and remainder truncate toward zero: -50 has a whole
    // part of 0, which would lose the minus, and comes out as "-0.5".
    std::string sign = hundredths < 0 ? "-" : "";
    int v = std::abs(hundredths);
    std::string whole = sign + std::to_string(v / 100);
    int frac = v % 100;
    if (frac == 0) return whole;
    if (frac % 10 == 0) return whole + "." + char('0' + frac / 10);
    return whole + "." + digits2(frac);
}

std::string twoPlaces(int hundredths) {
    std::string sign = hundredths < 0 ? "-" : "";
    int v = std::abs(hundredths);
    return sign + std::to_string(v / 100) + "." + digits2(v % 100);
}

bool sameValue(Fraction a, Fraction b) { return static_cast<long>(a.n) * b.d == static_cast<long>(b.n) * a.d; }

// Cross-multiplying keeps the direction of < only while both denominators are positive.
bool lessThan(Fraction a, Fraction b) { return static_cast<long>(a.n) * b.d < static_cast<long>(b.n) * a.d; }

int roundedHundredths(Fraction f) {
    // 100·n/d rounded half up, in whole numbers: (200·n + d) / (2·d).
    return static_cast<int>((200L * f.n + f.d) / (2L * f.d));
}

std::string writeFraction(Fraction f) { return std::to_string(f.n) + "/" + std::to_string(f.d); }

}  // namespace Classes::Game::Math
