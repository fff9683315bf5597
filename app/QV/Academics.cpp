#include "QV/Academics.h"

#include "Classes/Game/ActivityTable.h"

#include <algorithm>
#include <cstring>

namespace QV {

namespace {

// One pair per report row the activity table names, in the order of the codes' numbers.
std::vector<QuestionType> questionTypesOfTheActivities() {
    std::vector<QuestionType> types;
    for (const auto& row : Classes::Game::activityTable()) {
        if (!*row.reportCode) continue;
        auto same = [&](const QuestionType& t) { return std::strcmp(t.code, row.reportCode) == 0; };
        if (std::none_of(types.begin(), types.end(), same)) types.push_back({row.reportCode, row.reportName});
    }
    std::sort(types.begin(), types.end(),
              [](const QuestionType& a, const QuestionType& b) { return std::strcmp(a.code, b.code) < 0; });
    return types;
}

}  // namespace

const Academics& academics() {
    static const Academics kAcademics{
        {"Computation", "Grammar", "Reading", "Spelling", "Mutliplication", "Division", "Measurement", "Geometry"},
        questionTypesOfTheActivities(),
    };
    return kAcademics;
}

std::vector<std::string> codesCountedUnder(const std::string& rowCode) {
    // An activity may file its answers under a code of its own (the sentence jumble and the
    // parts of speech do); its report row counts them too, or the row would never fill.
    std::vector<std::string> codes{rowCode};
    for (const auto& row : Classes::Game::activityTable()) {
        if (rowCode != row.reportCode || rowCode == row.exerciseCode) continue;
        if (std::find(codes.begin(), codes.end(), row.exerciseCode) == codes.end()) codes.emplace_back(row.exerciseCode);
    }
    return codes;
}

}  // namespace QV
