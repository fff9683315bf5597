#pragma once
// The check of the add-a-child form: the child's name and birth date as typed. It gives the
// alert message of the first field that fails, or the values to send, with the date's digits
// cut free of blanks. Forms call it with the texts they read and the current year.
#include <ctime>
#include <optional>
#include <string>

namespace QV::Classes::PopUps {

struct ChildForm {
    std::string name, day, month, year;
};

struct ChildFormCheck {
    // The alert message of the first field that fails; empty when the form is valid.
    std::string error;
    // When valid: the name as given, and the day, month and year as their bare digits.
    ChildForm accepted;
    bool ok() const { return error.empty(); }
};

inline constexpr const char* kNameBlank = "Child Name Can't be blank";
inline constexpr const char* kBadDay = "Day should be 1 or2 numbers. Eg. 12";
inline constexpr const char* kBadMonth = "Month should be 2 numbers. Eg. 02";
inline constexpr const char* kBadYear = "Year should be 4 numbers. Eg. 2007";
inline constexpr const char* kNoGender = "You need to select Boy or Girl";
inline constexpr int kEarliestBirthYear = 1995;

// Name not empty; day 1 to 31 and month 1 to 12 in one or two digits; a year of exactly four
// digits from 1995 to `currentYear`. The name is neither trimmed nor otherwise changed.
ChildFormCheck checkChildForm(const ChildForm& typed, int currentYear);

// The calendar year of `now` on the device's local clock.
int localYear(std::time_t now);

}  // namespace QV::Classes::PopUps
