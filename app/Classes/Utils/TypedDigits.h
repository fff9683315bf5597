#pragma once
// Reads a number that a parent typed into a number field: blanks around it are cut off, and
// what remains counts only when it is one or more ASCII digits. Signs, points, exponents and
// other scripts' digits never count, so "-1", "2e03" and "1.5" are not numbers here.
#include <optional>
#include <string>

namespace Classes::Utils {

// The digits of the typed text without the blanks around them, or nothing when the rest is
// empty or holds anything but 0 to 9.
std::optional<std::string> typedDigits(const std::string& text);
// The value of those digits, when there are at most nine of them.
std::optional<int> typedValue(const std::string& text);

}  // namespace Classes::Utils
