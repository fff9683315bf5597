#pragma once
// The weekly report's figures, read afresh from "data.db" at every build: time and answers
// for the last seven days, right shares per category and per activity, and the activities
// sorted into four lists.
#include "engine/store/Sqlite.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace QV::Classes::Screens {

struct RightWrong {
    int64_t right = 0, wrong = 0;
};

// Percent of right answers, rounded half up; 0 when nothing is right.
int rightShare(const RightWrong& rw);

enum class ActionList { Outstanding, NeedsMorePractise, Satisfactory, NotStarted };
ActionList actionListFor(const RightWrong& rw);

// The day stamps of the day six days ago up to today, oldest first, stepped by the calendar.
std::array<int64_t, 7> sevenDayKeys(std::time_t now);

// The reads of the report on "data.db" in a documents folder, each one query on a read-only
// connection of its own. A missing file, a file without the tables or one that cannot be
// read gives zeros; the file is never created or written. Each read takes a list and answers
// every item of it in one pass over the table, in the list's order.
class ResultsReader {
public:
    using LogFn = std::function<void(const std::string&)>;
    ResultsReader(std::filesystem::path documentsDir, LogFn log);

    // Rows whose exerciseGroup is the name exactly.
    std::vector<RightWrong> getGroupScores(const std::vector<std::string>& categories) const;
    // Rows whose exerciseID is the code exactly.
    std::vector<RightWrong> getExerciseScores(const std::vector<std::string>& codes) const;
    std::vector<int64_t> getDaySeconds(const std::vector<int64_t>& days) const;
    // Right plus wrong answers per day.
    std::vector<int64_t> getDayAnswers(const std::vector<int64_t>& days) const;

    RightWrong getGroupScores(const std::string& category) const;
    RightWrong getExerciseScores(const std::string& code) const;
    int64_t getDaySeconds(int64_t day) const;
    int64_t getDayAnswers(int64_t day) const;

private:
    std::vector<std::vector<engine::SqlValue>> rows(const std::string& sql,
                                                    const std::vector<engine::SqlValue>& params) const;
    std::filesystem::path documentsDir_;
    LogFn log_;
};

enum class StatsMode { Summary = 1, DetailedReport = 2, Action = 3, Hidden = 4 };

// What a report lists: its categories (matched against exerciseGroup) and its activities,
// each shown under its display name and counting the rows of its codes (exerciseID).
struct ReportActivity {
    std::string displayName;
    std::vector<std::string> codes;
};
struct ReportTables {
    std::vector<std::string> categories;
    std::vector<ReportActivity> activities;
};
// This app's categories and activity codes, each row with the codes its activity sends.
const ReportTables& weeklyReportTables();

struct DayFigures {
    int64_t key = 0;
    int64_t seconds = 0;
    int64_t answers = 0;
};

struct ShareRow {
    std::string label;
    RightWrong totals;
    int share = 0;
};

struct StatsFigures {
    std::array<DayFigures, 7> days{};  // oldest first, today last
    std::vector<ShareRow> categories;  // Summary
    std::vector<ShareRow> activities;  // Detailed Report
    // Action: display names, each list in table order.
    std::vector<std::string> outstanding, needsMorePractise, satisfactory, notStarted;
};

// Builds what a mode shows from the tables' categories and activities: always the seven
// days, then the mode's own part. The running session (openTime to now, when the app has
// opened) is added to today's time.
StatsFigures buildStatsFigures(StatsMode mode, const ResultsReader& reader, std::time_t now,
                               std::optional<int64_t> openTime,
                               const ReportTables& tables = weeklyReportTables());

}  // namespace QV::Classes::Screens
