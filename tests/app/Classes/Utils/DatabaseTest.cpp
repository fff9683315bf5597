/*
 * Sends answer events to a headless app and checks what arrives in the "results" and "seconds"
 * tables of data.db, read back through a separate connection. Tests that need an existing, damaged
 * or empty file write it into a temporary directory first and then start the app on that
 * directory. LockHolder forks a process that keeps the file locked, so that answers and play time
 * have to wait in memory; releasing it and advancing the virtual clock past the retry period lets
 * them reach the file.
 */
#include "Classes/Utils/Database.h"
#include "Classes/Utils/DayStamp.h"
#include "Classes/Utils/SecondsTracker.h"
#include "engine/store/Sqlite.h"
#include "support/HeadlessApp.h"
#include "support/ScopedTZ.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Holds the columns of one results row except its id. The defaulted comparison covers every field,
// so a test can compare whole tables in one EXPECT_EQ.
struct Row {
    std::string childName, exerciseID, exerciseGroup;
    int64_t scoreCorrect, scoreWrong;
    std::string question;
    int64_t day;
    bool operator==(const Row&) const = default;
};

// GoogleTest prints a Row through this operator when a comparison fails; it has to sit in the
// namespace of Row to be found.
std::ostream& operator<<(std::ostream& os, const Row& r) {
    return os << "{" << r.childName << "," << r.exerciseID << "," << r.exerciseGroup << "," << r.scoreCorrect << ","
              << r.scoreWrong << ",'" << r.question << "'," << r.day << "}";
}

// Reads the file through a connection of its own, the way another process would.
std::vector<Row> readResults(const std::filesystem::path& docs) {
    // db is a reference into opened, so opened has to live until the query is done.
    auto opened = engine::SqliteDb::open(docs / "data.db");
    auto& db = std::get<engine::SqliteDb>(opened);
    // SQLite lets a column hold values of several types, so typeof reports how each value was
    // really stored. Ordering by id makes the position in the returned vector follow the order of
    // insertion.
    auto rows = db.query(
        "SELECT childName, exerciseID, exerciseGroup, scoreCorrect, scoreWrong, question, day, "
        "typeof(day), typeof(scoreCorrect), typeof(exerciseID) FROM results ORDER BY id");
    std::vector<Row> out;
    for (auto& r : std::get<0>(rows)) {
        EXPECT_EQ(std::get<std::string>(r[7]), "integer");
        EXPECT_EQ(std::get<std::string>(r[8]), "integer");
        EXPECT_EQ(std::get<std::string>(r[9]), "text");
        out.push_back({std::get<std::string>(r[0]), std::get<std::string>(r[1]), std::get<std::string>(r[2]),
                       std::get<int64_t>(r[3]), std::get<int64_t>(r[4]), std::get<std::string>(r[5]),
                       std::get<int64_t>(r[6])});
    }
    return out;
}

// Seconds of play time in the table, all days together.
int64_t secondsBooked(const std::filesystem::path& docs) {
    auto db = std::get<engine::SqliteDb>(engine::SqliteDb::open(docs / "data.db"));
    // SUM over no rows is NULL; COALESCE turns it into 0 so that the integer can be read below.
    auto rows = std::get<0>(db.query("SELECT COALESCE(SUM(seconds), 0) FROM seconds"));
    return std::get<int64_t>(rows[0][0]);
}

// Another program holding "data.db" under an exclusive lock, from its start until release.
class LockHolder {
public:
    // Two pipes join the processes: the child reports on ready whether it got the lock, and waits
    // on go for the order to let go. The constructor returns only after that report, so holding()
    // is settled by the time a test asks.
    explicit LockHolder(const std::filesystem::path& file) {
        int ready[2], go[2];
        if (pipe(ready) != 0 || pipe(go) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            // The child drops the pipe ends it does not use. If it kept its copy of go[1], the
            // read below would not see end of file when the parent goes away.
            close(ready[0]);
            close(go[1]);
            sqlite3* db = nullptr;
            char ok = 'n';
            // The child opens its own connection, as one opened before a fork must not be used
            // after it. BEGIN EXCLUSIVE takes the lock at once instead of at the first write.
            if (sqlite3_open(file.c_str(), &db) == SQLITE_OK && sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK)
                ok = 'y';
            if (write(ready[1], &ok, 1) != 1) _exit(1);
            char c;
            if (read(go[0], &c, 1) != 1) c = 0;
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            // _exit skips the exit handlers and static destructors the child inherited from the
            // test process.
            _exit(0);
        }
        // With the parent's copy of the write end closed, a child that dies before reporting ends
        // the read below with 0 bytes, and holding_ stays false instead of the test hanging.
        close(ready[1]);
        close(go[0]);
        release_ = go[1];
        char ok = 'n';
        holding_ = pid_ > 0 && read(ready[0], &ok, 1) == 1 && ok == 'y';
        close(ready[0]);
    }
    ~LockHolder() { release(); }
    bool holding() const { return holding_; }
    // Can be called more than once: the first call sets pid_ to -1, so the destructor does nothing
    // after an explicit release.
    void release() {
        if (pid_ <= 0) return;
        char c = 'x';
        // If the byte cannot be sent the child is killed, and the system drops its file locks when
        // it ends.
        if (write(release_, &c, 1) != 1) kill(pid_, SIGKILL);
        close(release_);
        // Waiting for the child to exit means that the lock is gone when release returns, so a
        // retry straight afterwards can succeed.
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        holding_ = false;
    }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool holding_ = false;
};

// Some tests read the file right after this call without advancing the clock, so they rely on the
// answer being written during the dispatch.
void answer(App& app, bool right, const std::string& id, const std::string& group) {
    app.app.dispatch("onQVState", right ? "onCorrectAnswer" : "onWrongAnswer",
                     {{"exerciseId", id}, {"exerciseGroup", group}, {"exerciseGrade", "3"}});
}

}  // namespace

TEST(ResultsStore, CountsAnswersPerCodeAndDayAcrossMidnightAndADaylightSavingChange) {
    ScopedTZ tz("America/New_York");
    // Saturday 2026-03-07 23:59:00 local; the night after has the spring change.
    HeadlessApp h({.epoch = localTime(2026, 3, 7, 23, 59, 0)});
    App& app = h.app();
    // Noon exists on each of these days and lies far from the clock change at night, so it names
    // the day without doubt.
    int64_t sat = Classes::Utils::dayStamp(localTime(2026, 3, 7, 12));
    int64_t sun = Classes::Utils::dayStamp(localTime(2026, 3, 8, 12));
    int64_t mon = Classes::Utils::dayStamp(localTime(2026, 3, 9, 12));

    // These three calls share one row with 2 right and 1 wrong; the call with another group
    // further down raises it to 3 right.
    answer(app, true, "QVG3-A01-Multiply", "Mutliplication");
    answer(app, true, "QVG3-A01-Multiply", "Mutliplication");
    answer(app, false, "QVG3-A01-Multiply", "Mutliplication");
    // Codes that share a number are still different rows; a later group does not rename a row.
    answer(app, true, "QVG3-A10-SenteceJumble", "Reading");
    answer(app, false, "QVG3-A10-Length", "Measurement");
    answer(app, true, "QVG3-A01-Multiply", "SomethingElse");
    EXPECT_EQ((*app.qvSettings)["today"], sat);

    h.advance(61 * 1000);  // one second past local midnight
    answer(app, false, "QVG3-A01-Multiply", "Mutliplication");
    answer(app, true, "Part of Speech", "Reading");
    // The clock stands at 00:00:01 on Sunday, and 23 hours later it is 00:00:01 on Monday.
    // Counting days of 86400 seconds would still book the next answer under Sunday.
    h.engine().virtualClock()->shiftWallSeconds(23 * 3600);  // Monday, after the 23-hour Sunday
    answer(app, true, "QVG3-A01-Multiply", "Mutliplication");
    EXPECT_EQ((*app.qvSettings)["today"], mon);

    EXPECT_EQ(readResults(h.documents()), (std::vector<Row>{
        {"zub", "QVG3-A01-Multiply", "Mutliplication", 3, 1, "", sat},
        {"zub", "QVG3-A10-SenteceJumble", "Reading", 1, 0, "", sat},
        {"zub", "QVG3-A10-Length", "Measurement", 0, 1, "", sat},
        {"zub", "QVG3-A01-Multiply", "Mutliplication", 0, 1, "", sun},
        {"zub", "Part of Speech", "Reading", 1, 0, "", sun},
        {"zub", "QVG3-A01-Multiply", "Mutliplication", 1, 0, "", mon},
    }));
}

TEST(ResultsStore, ReportsWithoutCodeOrGroupAreIgnored) {
    HeadlessApp h;
    h.app().app.dispatch("onQVState", "onCorrectAnswer", {{"exerciseGroup", "Reading"}});
    h.app().app.dispatch("onQVState", "onCorrectAnswer", {{"exerciseId", "QVG3-A07-Spelling"}});
    // A code sent as a number is refused, not turned into the text "7".
    h.app().app.dispatch("onQVState", "onCorrectAnswer", {{"exerciseId", 7}, {"exerciseGroup", "Reading"}});
    EXPECT_TRUE(readResults(h.documents()).empty());
}

TEST(ResultsStore, QuotesAndSqlInCodesAreStoredAsText) {
    HeadlessApp h;
    // Pasted into a statement, this code would close the quoted value and drop the table. It has
    // to come back character for character.
    answer(h.app(), true, "x'); DROP TABLE results; --", "Read\"ing");
    auto rows = readResults(h.documents());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].exerciseID, "x'); DROP TABLE results; --");
    EXPECT_EQ(rows[0].exerciseGroup, "Read\"ing");
}

TEST(ResultsStore, RowsOfAnEarlierInstallAreKeptAndExtended) {
    TempDir root;
    auto docs = root.path() / "documents";
    std::filesystem::create_directories(docs);
    int64_t today;
    {
        // An app that is not started tells which day stamp it uses, so the rows below match the
        // day the real app will look up. The scope ends the probe before the file is made.
        HeadlessApp probe({.documentsDir = root.path(), .start = false});
        today = probe.app().today();
    }
    {
        auto db = std::get<engine::SqliteDb>(engine::SqliteDb::open(docs / "data.db"));
        ASSERT_TRUE(db.exec("CREATE TABLE results (id INTEGER PRIMARY KEY, childName, exerciseID, exerciseGroup, "
                            "scoreCorrect INTEGER, scoreWrong INTEGER, question, day INTEGER);"
                            "CREATE TABLE seconds (id INTEGER PRIMARY KEY, childName, seconds INTEGER, day INTEGER);"));
        // Two rows for one code and day, as an old version could leave them: the later one counts.
        ASSERT_TRUE(db.run("INSERT INTO results VALUES (1, 'zub', 'QVG3-A07-Spelling', 'Spelling', 4, 2, '', ?)", {today}));
        ASSERT_TRUE(db.run("INSERT INTO results VALUES (2, 'zub', 'QVG3-A07-Spelling', 'Spelling', 1, 1, '', ?)", {today}));
        // This row has the highest id but another day, so an update that simply took the last row
        // for the code would change it and fail the test.
        ASSERT_TRUE(db.run("INSERT INTO results VALUES (3, 'zub', 'QVG3-A07-Spelling', 'Spelling', 9, 9, '', ?)", {today - 86400}));
    }
    HeadlessApp h({.documentsDir = root.path()});
    answer(h.app(), true, "QVG3-A07-Spelling", "Spelling");
    auto rows = readResults(h.documents());
    // Still three rows: the answer raised id 2 from 1 to 2 and left id 1 at 4 and id 3 at 9.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].scoreCorrect, 4);
    EXPECT_EQ(rows[1].scoreCorrect, 2);
    EXPECT_EQ(rows[2].scoreCorrect, 9);
}

TEST(ResultsStore, DamagedFileIsMovedAsideAndAFreshOneCounts) {
    TempDir root;
    auto docs = root.path() / "documents";
    std::filesystem::create_directories(docs);
    // The file lacks the SQLite header, so SQLite refuses it as not being a database.
    std::ofstream(docs / "data.db") << std::string(4096, 'x');
    HeadlessApp h({.documentsDir = root.path()});
    answer(h.app(), true, "QVG3-A01-Multiply", "Mutliplication");
    EXPECT_EQ(readResults(h.documents()).size(), 1u);
    bool keptAside = false;
    // The end of the new name varies, so only its start is matched; the size of 4096 shows that
    // the old content was kept.
    for (auto& e : std::filesystem::directory_iterator(docs))
        if (e.path().filename().string().rfind("data.db.bad-", 0) == 0) keptAside = std::filesystem::file_size(e.path()) == 4096;
    EXPECT_TRUE(keptAside);
    EXPECT_GE(h.engine().log().count("moved to data.db.bad-"), 1u);
}

TEST(ResultsStore, AnswersWaitInMemoryWhileAnotherProgramHoldsTheFileAndNoneIsLost) {
    HeadlessApp h;
    auto* store = h.app().database();
    // This answer reaches the file before the lock is taken, which is why the first row ends with
    // 2 right and not 1.
    answer(h.app(), true, "QVG3-A01-Multiply", "Mutliplication");
    {
        // The lock lasts until the end of this block, where the destructor releases it.
        LockHolder other(h.documents() / "data.db");
        ASSERT_TRUE(other.holding());
        answer(h.app(), true, "QVG3-A01-Multiply", "Mutliplication");
        answer(h.app(), false, "QVG3-A01-Multiply", "Mutliplication");
        answer(h.app(), true, "QVG3-A07-Spelling", "Spelling");
        EXPECT_EQ(store->waitingAnswers(), 3u);
        h.advance(3000);  // tries again meanwhile, and still meets the lock
        EXPECT_EQ(store->waitingAnswers(), 3u);
        // Play time met the lock as well, and waits with the answers.
        h.advance(Classes::Utils::SecondsTracker::kBookEveryMs);
        EXPECT_GT(h.app().secondsTracker()->unbookedSeconds(), 0);
    }
    // A locked file must not be taken for a damaged one, or a good history would be moved away.
    EXPECT_EQ(h.engine().log().count("moved to data.db.bad-"), 0u);
    // The extra 100 ms make sure that a retry falls inside this stretch, wherever in its period
    // the timer stood.
    h.advance(Classes::Utils::Database::kRetryEveryMs + 100);
    EXPECT_EQ(store->waitingAnswers(), 0u);
    auto rows = readResults(h.documents());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].scoreCorrect, 2);
    EXPECT_EQ(rows[0].scoreWrong, 1);
    EXPECT_EQ(rows[1].exerciseID, "QVG3-A07-Spelling");
    EXPECT_EQ(rows[1].scoreCorrect, 1);
    h.advance(Classes::Utils::SecondsTracker::kBookEveryMs);
    EXPECT_EQ(h.app().secondsTracker()->unbookedSeconds(), 0);
    h.engine().sendSystemEvent("applicationExit");
    auto& tt = h.app().secondsTracker()->TT();
    // The sum in the table has to equal the app's own total, so no second was lost or booked twice
    // around the lock.
    EXPECT_EQ(secondsBooked(h.documents()), tt["overallTimePlayed"].get<int64_t>());
}

TEST(ResultsStore, AFileLockedAtStartIsKeptAndWrittenOnceTheLockGoes) {
    TempDir root;
    auto docs = root.path() / "documents";
    std::filesystem::create_directories(docs);
    int64_t today;
    {
        HeadlessApp probe({.documentsDir = root.path(), .start = false});
        today = probe.app().today();
    }
    {
        // The child's history from an earlier version, in a file without a write-ahead log.
        auto db = std::get<engine::SqliteDb>(engine::SqliteDb::open(docs / "data.db"));
        ASSERT_TRUE(db.exec("CREATE TABLE results (id INTEGER PRIMARY KEY, childName, exerciseID, exerciseGroup, "
                            "scoreCorrect INTEGER, scoreWrong INTEGER, question, day INTEGER);"
                            "CREATE TABLE seconds (id INTEGER PRIMARY KEY, childName, seconds INTEGER, day INTEGER);"));
        ASSERT_TRUE(db.run("INSERT INTO results VALUES (1, 'zub', 'QVG3-A02-Divide', 'Division', 7, 3, '', ?)", {today - 86400}));
    }
    // The lock is taken before the app exists, so the app meets it on first opening the file.
    LockHolder other(docs / "data.db");
    ASSERT_TRUE(other.holding());
    HeadlessApp h({.documentsDir = root.path()});
    answer(h.app(), true, "QVG3-A01-Multiply", "Mutliplication");
    answer(h.app(), false, "QVG3-A01-Multiply", "Mutliplication");
    // Both answers belong to one code and day, yet they wait as two entries; they end up in a
    // single row with 1 right and 1 wrong.
    EXPECT_EQ(h.app().database()->waitingAnswers(), 2u);
    // Nothing was moved aside: the file, its journal and its history stay where they are.
    for (auto& e : std::filesystem::directory_iterator(docs))
        EXPECT_EQ(e.path().filename().string().find(".bad-"), std::string::npos) << e.path();
    other.release();
    h.advance(Classes::Utils::Database::kRetryEveryMs + 100);
    EXPECT_EQ(h.app().database()->waitingAnswers(), 0u);
    EXPECT_EQ(readResults(h.documents()), (std::vector<Row>{
        {"zub", "QVG3-A02-Divide", "Division", 7, 3, "", today - 86400},
        {"zub", "QVG3-A01-Multiply", "Mutliplication", 1, 1, "", today},
    }));
    // The file keeps a write-ahead log from now on.
    auto db = std::get<engine::SqliteDb>(engine::SqliteDb::open(docs / "data.db"));
    // Write-ahead logging is recorded in the database file itself, so a new connection reports it
    // too.
    auto mode = std::get<0>(db.query("PRAGMA journal_mode"));
    EXPECT_EQ(std::get<std::string>(mode[0][0]), "wal");
}

TEST(ResultsStore, ADamagedHeaderIsMovedAsideAnEmptyFileIsUsed) {
    struct Case {
        const char* name;
        std::string content;
        bool movedAside;
    };
    // A valid header with a page size of 1: SQLite calls it damaged.
    std::string badHeader = std::string("SQLite format 3") + '\0' + std::string(4080, '\0');
    // The 15 characters of the header text and their zero byte fill positions 0 to 15, so this is
    // the first byte after them. The whole string is 4096 bytes long.
    badHeader[16] = 0;
    badHeader[17] = 1;
    for (auto& c : std::vector<Case>{{"header", badHeader, true},
                                     {"empty", "", false}}) {
        SCOPED_TRACE(c.name);
        TempDir root;
        auto docs = root.path() / "documents";
        std::filesystem::create_directories(docs);
        std::ofstream(docs / "data.db", std::ios::binary) << c.content;
        HeadlessApp h({.documentsDir = root.path()});
        answer(h.app(), true, "QVG3-A01-Multiply", "Mutliplication");
        EXPECT_EQ(readResults(h.documents()).size(), 1u);
        // SQLite treats a file of zero length as a new database, so the empty case has nothing to
        // move.
        EXPECT_EQ(h.engine().log().count("moved to data.db.bad-"), c.movedAside ? 1u : 0u);
    }
}

TEST(ResultsStore, GetResultsAnswersWithEveryRowKeyedById) {
    HeadlessApp h;
    answer(h.app(), true, "QVG3-A01-Multiply", "Mutliplication");
    answer(h.app(), false, "QVG3-A02-Divide", "Division");
    // Drops the events of the two answers, so the search below sees only what follows the request.
    h.clearEvents();
    h.app().app.dispatch("onQVState", "getResults");
    auto it = std::find_if(h.appEvents().begin(), h.appEvents().end(), [](auto& e) { return e.phase == "returnResults"; });
    ASSERT_NE(it, h.appEvents().end());
    auto& table = it->fields["table"];
    ASSERT_EQ(table.size(), 2u);
    // The keys are row ids written as text. Ids start at 1 in a fresh table, so "2" is the second
    // answer.
    EXPECT_EQ(table["2"]["exerciseID"], "QVG3-A02-Divide");
    EXPECT_EQ(table["2"]["scoreWrong"], 1);
    // The table stores an empty question, but the reply leaves the key out here.
    EXPECT_FALSE(table["1"].contains("question"));
}
