/*
 * Trims blanks by moving two indexes inward, checks every character left between them and returns
 * that text; typedValue builds on the result.
 */
#include "Classes/Utils/TypedDigits.h"

#include <algorithm>

namespace Classes::Utils {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::optional<std::string> typedDigits(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    if (begin == end) return std::nullopt;
    std::string digits = text.substr(begin, end - begin);
    if (!std::all_of(digits.begin(), digits.end(), isDigit)) return std::nullopt;
    return digits;
}

std::optional<int> typedValue(const std::string& text) {
    auto digits = typedDigits(text);
    // Nine digits reach at most 999,999,999, which fits a 32-bit int, so the sum below cannot
    // overflow; leading zeros count towards the nine.
    if (!digits || digits->size() > 9) return std::nullopt;
    int v = 0;
    for (char c : *digits) v = v * 10 + (c - '0');
    return v;
}

}  // namespace Classes::Utils
