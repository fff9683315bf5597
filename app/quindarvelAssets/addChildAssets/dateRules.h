#pragma once
// Not loaded by the running app; how the add-a-child page rewrites the typed birth date before it is sent. A field counts as
// a number when, blanks around it cut, it is ASCII digits only; any other text stays as typed.
#include <string>

namespace quindarvelAssets::addChildAssets {

// Day and month: a value below 10 gets a leading 0 (7 and 07 give 07); other numbers stay as their digits.
std::string twoDigits(const std::string& typed);
// Year: 0 to 12 are 2000 to 2012, 90 to 99 are the 1990s; other numbers stay as their digits.
std::string fullYear(const std::string& typed);

}  // namespace quindarvelAssets::addChildAssets
