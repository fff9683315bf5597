#pragma once
// What the child practises, as the family area names it: the eight question categories and
// the activity codes with the names the report shows for them, taken from the activity table.
#include <array>
#include <string>
#include <vector>

namespace QV {

struct QuestionType {
    const char* code;         // the activity code the row is filed under
    const char* displayName;  // what the report calls it
};

struct Academics {
    std::array<const char*, 8> mainQuestionCategories;
    std::vector<QuestionType> detailedQuestionTypesArray;
};

// The constant record; its texts are the stored ones, spelling included.
const Academics& academics();

// Every code whose stored rows count under a row's code: the row's own code, and the code
// that the activity behind the row actually sends where the two differ.
std::vector<std::string> codesCountedUnder(const std::string& rowCode);

}  // namespace QV
