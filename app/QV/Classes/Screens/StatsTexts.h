#pragma once
// How the weekly report writes its figures: time spent ("1:05s", "2m05s", "1h0m01s") and the
// three lines of a day's date ("Tues", "22nd", "Feb").
#include <cstdint>
#include <string>

namespace QV::Classes::Screens {

std::string timeText(int64_t seconds);

struct DateLines {
    std::string weekday, dayOfMonth, month;
};
DateLines dateLines(int64_t dayKey);

// "1st", "2nd", "3rd", "11th", "22nd"...
std::string dayWithEnding(int day);

}  // namespace QV::Classes::Screens
