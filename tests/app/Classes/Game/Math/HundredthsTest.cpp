/*
 * Checks how numbers held as whole hundredths are written, so that 37 reads as 0.37, and how
 * fractions are compared. Sums are tested against paperSum, which adds the written digits itself
 * and never calls the code under test. The other tests pin tables of written forms, the rounding
 * of fractions to two places, and comparison by value. The tests share no state, so their order
 * does not matter.
 */
#include "Classes/Game/Math/Hundredths.h"

#include <gtest/gtest.h>

#include <string>

using namespace Classes::Game::Math;

namespace {
// Adds two decimals written with two places, digit by digit as on paper, and writes the sum
// the way the labels do: leading 0 below 1, no trailing zeros.
std::string paperSum(int a, int b) {
    // Pads to three digits, so 7 becomes "007" and the loop below can index 0 to 2. This holds for
    // 0 to 999; from 1000 on, the columns would shift.
    auto digits = [](int v) { return std::to_string(v / 100) + std::to_string(v / 10 % 10) + std::to_string(v % 10); };
    std::string x = digits(a), y = digits(b), out(3, '0');
    int carry = 0;
    // For 85 + 40 the columns give 5, then 8 + 4 = 12, which writes 2 and carries 1, then 1. That
    // leaves "125" in out, returned as "1.25".
    for (int i = 2; i >= 0; --i) {
        int d = (x[i] - '0') + (y[i] - '0') + carry;
        out[i] = char('0' + d % 10);
        carry = d / 10;
    }
    std::string whole = std::to_string(carry * 10 + (out[0] - '0'));
    std::string frac = out.substr(1);
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    // For 50 + 50 both decimals are stripped, so the point has to go too: "1", not "1.".
    return frac.empty() ? whole : whole + "." + frac;
}
}  // namespace

TEST(Hundredths, EverySumOfTwoDrawnAddendsIsWrittenExactly) {
    for (int a = 1; a <= 99; ++a)
        for (int b = 1; b <= 99; ++b) ASSERT_EQ(writeHundredths(a + b), paperSum(a, b)) << a << " + " << b;
}

TEST(Hundredths, EveryPairOfDistinctDrawnValuesReadsDifferently) {
    // 198 is 99 + 99, the largest sum of two drawn addends.
    for (int a = 1; a <= 198; ++a)
        for (int b = a + 1; b <= 198; ++b) ASSERT_NE(writeHundredths(a), writeHundredths(b)) << a << " " << b;
}

TEST(Hundredths, WrittenForms) {
    struct Case {
        int value;
        const char* shortest;
        const char* two;
    };
    // 10 + 20 is exact in whole hundredths, while 0.1 + 0.2 in binary floating point is not
    // exactly 0.3.
    for (auto& c : std::vector<Case>{{10 + 20, "0.3", "0.30"},
                                     {37, "0.37", "0.37"},
                                     {50, "0.5", "0.50"},
                                     {10, "0.1", "0.10"},
                                     {80, "0.8", "0.80"},
                                     {160, "1.6", "1.60"},
                                     {100, "1", "1.00"},
                                     {125, "1.25", "1.25"},
                                     {120, "1.2", "1.20"},
                                     {198, "1.98", "1.98"},
                                     {2, "0.02", "0.02"},
                                     {7, "0.07", "0.07"},
                                     {500, "5", "5.00"},
                                     {-35, "-0.35", "-0.35"}}) {
        EXPECT_EQ(writeHundredths(c.value), c.shortest) << c.value;
        EXPECT_EQ(twoPlaces(c.value), c.two) << c.value;
    }
}

TEST(Hundredths, TheTenProperFractionsAndTheirTwoPlaceDecimals) {
    struct Case {
        Fraction f;
        const char* written;
        const char* decimal;
    };
    for (auto& c : std::vector<Case>{{{1, 2}, "1/2", "0.50"}, {{2, 4}, "2/4", "0.50"}, {{1, 3}, "1/3", "0.33"},
                                     {{2, 3}, "2/3", "0.67"}, {{1, 4}, "1/4", "0.25"}, {{3, 4}, "3/4", "0.75"},
                                     {{1, 5}, "1/5", "0.20"}, {{2, 5}, "2/5", "0.40"}, {{3, 5}, "3/5", "0.60"},
                                     {{4, 5}, "4/5", "0.80"}}) {
        EXPECT_EQ(writeFraction(c.f), c.written);
        // 2/3 needs rounding to the nearest hundredth: cutting off after two digits would give
        // 0.66.
        EXPECT_EQ(twoPlaces(roundedHundredths(c.f)), c.decimal) << c.written;
    }
}

TEST(Hundredths, FractionsCompareByValueNotByDigits) {
    EXPECT_TRUE(sameValue({1, 2}, {2, 4}));
    EXPECT_FALSE(sameValue({1, 3}, {33, 100}));  // 0.33 is only the rounded label of 1/3
    EXPECT_FALSE(sameValue({2, 3}, {3, 5}));
    EXPECT_TRUE(lessThan({3, 5}, {2, 3}));
    // Equal values are not less than each other, so the order is strict.
    EXPECT_FALSE(lessThan({2, 4}, {1, 2}));
    EXPECT_TRUE(lessThan({1, 4}, {1, 3}));
    // Among the ten proper fractions, only 1/2 and 2/4 share a value.
    int pairs = 0;
    for (int d1 = 2; d1 <= 5; ++d1)
        for (int n1 = 1; n1 < d1; ++n1)
            for (int d2 = 2; d2 <= 5; ++d2)
                for (int n2 = 1; n2 < d2; ++n2)
                    if ((n1 != n2 || d1 != d2) && sameValue({n1, d1}, {n2, d2})) ++pairs;
    EXPECT_EQ(pairs, 2);  // (1/2, 2/4) and (2/4, 1/2)
}
