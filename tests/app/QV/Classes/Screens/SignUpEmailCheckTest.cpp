// The sign-up form's e-mail check against the pattern search it replaces: the same answer for
// every short text over the characters that matter, for random longer ones, and no slowdown or
// crash on texts of any length.
#include "QV/Classes/Screens/SignUpTextFields.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <regex>

namespace {

using QV::Classes::Screens::SignUpTextFields;

bool byPattern(const std::string& s) {
    static const std::regex kStretch("[A-Za-z0-9.%+-]+@[A-Za-z0-9.%+-]+\\.[A-Za-z0-9]{2,4}");
    return std::regex_search(s, kStretch);
}

TEST(SignUpEmailCheck, AgreesWithThePatternOnEveryShortText) {
    // One character of each kind the pattern tells apart.
    const std::string alphabet = "a.@-_";
    size_t checked = 0, valid = 0;
    std::string s;
    // Every text of up to 7 characters over the alphabet.
    std::function<void(size_t)> all = [&](size_t left) {
        bool v = SignUpTextFields::isValidEmail(s);
        ASSERT_EQ(v, byPattern(s)) << '"' << s << '"';
        ++checked, valid += v;
        if (left == 0) return;
        for (char c : alphabet) {
            s.push_back(c);
            all(left - 1);
            s.pop_back();
            if (HasFatalFailure()) return;
        }
    };
    all(7);
    EXPECT_GT(valid, 100u) << "the alphabet reaches valid addresses";
    EXPECT_GT(checked, valid);
}

TEST(SignUpEmailCheck, AgreesWithThePatternOnRandomTexts) {
    const std::string alphabet = std::string("aZ09.%+-@ _\t\n\x80\xc3\xa9/") + std::string(1, '\0');
    std::mt19937 rng(19);
    std::uniform_int_distribution<size_t> length(0, 40), pick(0, alphabet.size() - 1);
    for (int n = 0; n < 50000; ++n) {
        std::string s(length(rng), ' ');
        for (auto& c : s) c = alphabet[pick(rng)];
        ASSERT_EQ(SignUpTextFields::isValidEmail(s), byPattern(s)) << testing::PrintToString(s);
    }
}

// Texts far longer than any field takes, built to make a backtracking search work hardest.
TEST(SignUpEmailCheck, LongTextsAreCheckedInOnePass) {
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {std::string(1000000, 'a'), false},
        {std::string(500000, 'a') + "@" + std::string(500000, 'a'), false},
        {std::string(1000000, '.') + "@" + std::string(100000, '.') + "a", false},
        {[] {
             std::string s;
             for (int i = 0; i < 300000; ++i) s += "a@";
             return s;
         }(),
         false},
        {std::string(500000, 'a') + "@" + std::string(500000, 'b') + ".cd", true},
    };
    for (const auto& c : cases) EXPECT_EQ(SignUpTextFields::isValidEmail(c.text), c.valid) << c.text.size();
}

}  // namespace
