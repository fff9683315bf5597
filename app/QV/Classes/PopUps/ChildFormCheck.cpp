/*
 * Validates the typed name and birth date in the order name, day, month, year, and stops at the
 * first failure. Each date part passes through inRange, which tests the number of digits and then
 * the value, and hands back the digits as text.
 */
#include "QV/Classes/PopUps/ChildFormCheck.h"

#include "Classes/Utils/TypedDigits.h"

namespace QV::Classes::PopUps {

namespace {
// The bare digits of a field when there are between minDigits and maxDigits of them and
// their value lies in [low, high].
std::optional<std::string> inRange(const std::string& text, size_t minDigits, size_t maxDigits, int low, int high) {
    auto digits = ::Classes::Utils::typedDigits(text);
    if (!digits || digits->size() < minDigits || digits->size() > maxDigits) return std::nullopt;
    auto value = ::Classes::Utils::typedValue(*digits);
    if (!value || *value < low || *value > high) return std::nullopt;
    return digits;
}
}  // namespace

// Each failing return leaves accepted empty, so callers should test ok() before using it.
ChildFormCheck checkChildForm(const ChildForm& typed, int currentYear) {
    ChildFormCheck out;
    if (typed.name.empty()) {
        out.error = kNameBlank;
        return out;
    }
    auto day = inRange(typed.day, 1, 2, 1, 31);
    if (!day) {
        out.error = kBadDay;
        return out;
    }
    auto month = inRange(typed.month, 1, 2, 1, 12);
    if (!month) {
        out.error = kBadMonth;
        return out;
    }
    auto year = inRange(typed.year, 4, 4, kEarliestBirthYear, currentYear);
    if (!year) {
        out.error = kBadYear;
        return out;
    }
    out.accepted = {typed.name, *day, *month, *year};
    return out;
}

int localYear(std::time_t now) {
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm_year counts from 1900, so 124 stands for 2024.
    return tm.tm_year + 1900;
}

}  // namespace QV::Classes::PopUps
