/*
 * Turns the rows of the results and seconds tables into the numbers and lists the weekly report
 * shows. buildStatsFigures works out seven day keys, reads time and answers for them, and then
 * reads scores by category or by activity code as the mode asks. The list reads answer by
 * position: a grouped query fetches the sums and byKey lays them out in the order of the request,
 * so callers pair results with their input by index alone. A read that fails ends as zeros of the
 * same length.
 */
#include "QV/Classes/Screens/StatsFigures.h"

#include "Classes/Utils/DayStamp.h"
#include "Classes/Utils/ResultsFile.h"
#include "QV/Academics.h"
#include "engine/store/Sqlite.h"

#include <cmath>
#include <type_traits>

namespace QV::Classes::Screens {

// The early return also keeps 0 / 0 out of the division when there are no answers at all. Two
// right and one wrong give 66.67, plus 0.5 and floored: 67.
int rightShare(const RightWrong& rw) {
    if (rw.right == 0) return 0;
    double r = static_cast<double>(rw.right), w = static_cast<double>(rw.wrong);
    return static_cast<int>(std::floor(r / (r + w) * 100 + 0.5));
}

// The limits are tested on the rounded share and exclude their own value: 17 right and 3 wrong is
// 85, still Satisfactory, while 6 right and 1 wrong is 85.7, rounded to 86 and Outstanding. No
// answers must be caught first, since their share of 0 would read as needing practice.
ActionList actionListFor(const RightWrong& rw) {
    if (rw.right + rw.wrong == 0) return ActionList::NotStarted;
    int p = rightShare(rw);
    if (p > 85) return ActionList::Outstanding;
    if (p > 50) return ActionList::Satisfactory;
    // A share of 0 (nothing right, or under one right in two hundred) needs practice most.
    return ActionList::NeedsMorePractise;
}

std::array<int64_t, 7> sevenDayKeys(std::time_t now) {
    std::tm today{};
    localtime_r(&now, &today);
    std::array<int64_t, 7> keys{};
    // On 3 March of a common year, n = 6 gives day -3, which mktime turns into 25 February and
    // which lands in keys[0]. Taking off 86400 seconds a day instead could miss or repeat a date
    // when the clocks change.
    for (int n = 6; n >= 0; --n) {
        std::tm day{};
        day.tm_year = today.tm_year;
        day.tm_mon = today.tm_mon;
        day.tm_mday = today.tm_mday - n;  // mktime carries it into the month and year before
        day.tm_hour = 12;                 // noon exists on every day, whatever the clock changes
        day.tm_isdst = -1;
        keys[static_cast<size_t>(6 - n)] = ::Classes::Utils::dayStamp(std::mktime(&day));
    }
    return keys;
}

ResultsReader::ResultsReader(std::filesystem::path documentsDir, LogFn log)
    : documentsDir_(std::move(documentsDir)), log_(std::move(log)) {}

std::vector<std::vector<engine::SqlValue>> ResultsReader::rows(const std::string& sql,
                                                               const std::vector<engine::SqlValue>& params) const {
    auto found = ::Classes::Utils::readResultsFile(documentsDir_, sql, params);
    // An error becomes an empty set of rows, which byKey turns into zeros, so callers see no
    // difference between a failed read and a table without matches; only the log tells.
    if (auto* err = std::get_if<engine::SqlError>(&found)) {
        if (log_) log_("report could not read data.db: " + err->message);
        return {};
    }
    return std::move(std::get<0>(found));
}

namespace {
// SQLite's SUM gives a real once a summed value is not an integer, and NULL when every value is
// null. The first is cut toward zero here, the second counts as 0.
int64_t number(const engine::SqlValue& v) {
    if (auto* i = std::get_if<int64_t>(&v)) return *i;
    if (auto* d = std::get_if<double>(&v)) return static_cast<int64_t>(*d);
    return 0;
}

// One mark per value to bind, so 3 gives "?, ?, ?". For 0 the text is empty and the query reads IN
// (), which SQLite accepts and which matches no row.
std::string placeholders(size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += i ? ", ?" : "?";
    return s;
}

// Sums per key, read from rows of (key, sum...), in the order of keys; 0 for a key without rows.
template <class Key>
std::vector<std::vector<int64_t>> byKey(const std::vector<std::vector<engine::SqlValue>>& found,
                                        const std::vector<Key>& keys, size_t sums) {
    std::vector<std::vector<int64_t>> out(keys.size(), std::vector<int64_t>(sums, 0));
    for (const auto& row : found) {
        // The key takes the first column, so a row needs sums + 1 values before row[c + 1] may be
        // read.
        if (row.size() < sums + 1) continue;
        // The search goes on after a match, so a key listed twice gets its sums at both places.
        // The activity codes rely on this when two activities count the same code.
        for (size_t k = 0; k < keys.size(); ++k) {
            bool match = false;
            if constexpr (std::is_same_v<Key, std::string>) {
                auto* t = std::get_if<std::string>(&row[0]);
                match = t && *t == keys[k];
            } else {
                // A day matches only when the column holds an integer; a key stored as another
                // type is passed over and its sums are lost.
                auto* i = std::get_if<int64_t>(&row[0]);
                match = i && *i == keys[k];
            }
            if (match)
                for (size_t c = 0; c < sums; ++c) out[k][c] += number(row[c + 1]);
        }
    }
    return out;
}
}  // namespace

// The result has exactly one entry per name asked for: for two names of which only the second has
// rows, it is {0, 0} followed by the second's sums.
std::vector<RightWrong> ResultsReader::getGroupScores(const std::vector<std::string>& categories) const {
    std::vector<engine::SqlValue> params(categories.begin(), categories.end());
    auto found = rows("SELECT exerciseGroup, SUM(scoreCorrect), SUM(scoreWrong) FROM results WHERE exerciseGroup IN (" +
                          placeholders(categories.size()) + ") GROUP BY exerciseGroup",
                      params);
    std::vector<RightWrong> out;
    for (auto& s : byKey(found, categories, 2)) out.push_back({s[0], s[1]});
    return out;
}

std::vector<RightWrong> ResultsReader::getExerciseScores(const std::vector<std::string>& codes) const {
    std::vector<engine::SqlValue> params(codes.begin(), codes.end());
    auto found = rows("SELECT exerciseID, SUM(scoreCorrect), SUM(scoreWrong) FROM results WHERE exerciseID IN (" +
                          placeholders(codes.size()) + ") GROUP BY exerciseID",
                      params);
    std::vector<RightWrong> out;
    for (auto& s : byKey(found, codes, 2)) out.push_back({s[0], s[1]});
    return out;
}

std::vector<int64_t> ResultsReader::getDaySeconds(const std::vector<int64_t>& days) const {
    std::vector<engine::SqlValue> params(days.begin(), days.end());
    auto found = rows("SELECT day, SUM(seconds) FROM seconds WHERE day IN (" + placeholders(days.size()) +
                          ") GROUP BY day",
                      params);
    std::vector<int64_t> out;
    for (auto& s : byKey(found, days, 1)) out.push_back(s[0]);
    return out;
}

std::vector<int64_t> ResultsReader::getDayAnswers(const std::vector<int64_t>& days) const {
    std::vector<engine::SqlValue> params(days.begin(), days.end());
    // In SQL a null on either side makes the whole sum null, and SUM skips that row, whereas the
    // score queries add the two columns separately.
    auto found = rows("SELECT day, SUM(scoreCorrect + scoreWrong) FROM results WHERE day IN (" +
                          placeholders(days.size()) + ") GROUP BY day",
                      params);
    std::vector<int64_t> out;
    for (auto& s : byKey(found, days, 1)) out.push_back(s[0]);
    return out;
}

// Index 0 exists even when the read fails, because byKey sizes its answer by the keys and not by
// the rows found.
RightWrong ResultsReader::getGroupScores(const std::string& category) const { return getGroupScores(std::vector{category})[0]; }
RightWrong ResultsReader::getExerciseScores(const std::string& code) const { return getExerciseScores(std::vector{code})[0]; }
int64_t ResultsReader::getDaySeconds(int64_t day) const { return getDaySeconds(std::vector{day})[0]; }
int64_t ResultsReader::getDayAnswers(int64_t day) const { return getDayAnswers(std::vector{day})[0]; }

const ReportTables& weeklyReportTables() {
    // Built on the first call and kept until the program ends, so the reference may be held, but a
    // later change to academics() does not show in it.
    static const ReportTables tables = [] {
        const auto& a = academics();
        ReportTables t;
        t.categories.assign(a.mainQuestionCategories.begin(), a.mainQuestionCategories.end());
        for (const auto& q : a.detailedQuestionTypesArray) t.activities.push_back({q.displayName, codesCountedUnder(q.code)});
        return t;
    }();
    return tables;
}

StatsFigures buildStatsFigures(StatsMode mode, const ResultsReader& reader, std::time_t now,
                               std::optional<int64_t> openTime, const ReportTables& tables) {
    StatsFigures f;
    auto keys = sevenDayKeys(now);
    std::vector<int64_t> days(keys.begin(), keys.end());
    auto seconds = reader.getDaySeconds(days);
    auto answers = reader.getDayAnswers(days);
    for (size_t i = 0; i < keys.size(); ++i) f.days[i] = {keys[i], seconds[i], answers[i]};
    // The open session is booked only when the app is suspended or left; until then it
    // counts for today. A clock set back since gives no negative time.
    if (openTime) f.days[6].seconds += std::max<int64_t>(0, static_cast<int64_t>(now) - *openTime);

    // Hidden matches neither branch and gets the seven days only.
    if (mode == StatsMode::Summary) {
        const auto& names = tables.categories;
        auto totals = reader.getGroupScores(names);
        for (size_t i = 0; i < names.size(); ++i) f.categories.push_back({names[i], totals[i], rightShare(totals[i])});
    } else if (mode == StatsMode::DetailedReport || mode == StatsMode::Action) {
        // One read for every code of every row, then each row sums its own codes.
        std::vector<std::string> codes;
        for (const auto& act : tables.activities) codes.insert(codes.end(), act.codes.begin(), act.codes.end());
        auto perCode = reader.getExerciseScores(codes);
        // Runs on across the activities and is never reset: with 2 codes in the first and 3 in the
        // second, they take perCode[0..1] and [2..4]. It holds only while this loop visits
        // activities and codes in the order in which they were put into codes.
        size_t at = 0;
        for (const auto& act : tables.activities) {
            RightWrong rw;
            for (size_t n = 0; n < act.codes.size(); ++n, ++at) {
                rw.right += perCode[at].right;
                rw.wrong += perCode[at].wrong;
            }
            const std::string& name = act.displayName;
            if (mode == StatsMode::DetailedReport) {
                f.activities.push_back({name, rw, rightShare(rw)});
                continue;
            }
            // The share is judged on the activity's summed answers, not code by code, and only the
            // name is kept, so each activity lands in exactly one list.
            switch (actionListFor(rw)) {
                case ActionList::Outstanding: f.outstanding.push_back(name); break;
                case ActionList::NeedsMorePractise: f.needsMorePractise.push_back(name); break;
                case ActionList::Satisfactory: f.satisfactory.push_back(name); break;
                case ActionList::NotStarted: f.notStarted.push_back(name); break;
            }
        }
    }
    return f;
}

}  // namespace QV::Classes::Screens
