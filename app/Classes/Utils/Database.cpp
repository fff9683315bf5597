/*
 * Turns right and wrong answer events into counts in an SQLite file, with a queue between the two.
 * An event passes from onQVState to count, which queues it; writeWaiting then works from the front
 * of the queue and calls write for one answer at a time. An answer that cannot be written stays in
 * front until the retry timer or the next answer starts another try. ready opens the file on
 * demand, so close may come between tries.
 */
#include "Classes/Utils/Database.h"

#include "App.h"
#include "Classes/Utils/ResultsFile.h"

namespace Classes::Utils {

Database::~Database() {
    cancelTimersAndTweens();
    close();
}

// The statements go first: SQLite does not finish closing a connection while prepared statements
// on it are alive. The emptied slots also make cached prepare anew on the next connection.
void Database::close() {
    select_.reset();
    bumpRight_.reset();
    bumpWrong_.reset();
    insert_.reset();
    db_.close();
}

void Database::init(const Params& p) {
    Component::init({.scene = nullptr, .disp = p.disp});
    setupTables();
    if (!db_.isOpen()) {
        // Said once, in plain words, when the cause is one the user can mend.
        if (auto why = whyResultsFileIsNotWritable(app_.documentsDir()))
            app_.log("this run's answers cannot be kept in data.db: " + *why +
                     ". They wait in memory and are written if the file can be written later in this run.");
    }
    listen(app_.app, "onQVState", [this](const engine::Event& e) { onQVState(e); });
    // The connection closes with the app's exit event as well as with the store itself.
    listen(app_.engine().system(), "system", [this](const engine::Event& e) {
        if (e.phase != "applicationExit") return;
        // A last try, waiting as long as any answer may; what still cannot be written is lost.
        if (!waiting_.empty() && !writeWaiting())
            app_.log(std::to_string(waiting_.size()) + " answers not written: " + waitingBecause_);
        // The timers go after the last try, because a failed writeWaiting has just armed a retry,
        // and its callback would open the file again.
        cancelTimersAndTweens();
        close();
    });
}

void Database::setupTables() {
    app_.log("Checking and making tables");
    ready();
}

bool Database::ready() {
    if (db_.isOpen()) return true;
    auto prepared = prepareResultsFile(app_.documentsDir(), [this](const std::string& l) { app_.log(l); });
    if (auto* err = std::get_if<engine::SqlError>(&prepared)) {
        waitBecause(*err);
        return false;
    }
    db_ = std::move(std::get<engine::SqliteDb>(prepared));
    return true;
}

void Database::waitBecause(const engine::SqlError& err) {
    std::string why = engine::isBusyCode(err.code) ? "data.db is locked by another program"
                                                   : "data.db could not be written (" + err.message + ")";
    // Tries repeat every second, so an unchanged reason would fill the log. A lock followed by a
    // full disk still gives two lines.
    if (why == waitingBecause_) return;
    waitingBecause_ = why;
    app_.log(why + "; answers wait in memory and are written once it can take them");
}

void Database::onQVState(const engine::Event& e) {
    if (e.phase == "onCorrectAnswer") updateCorrect(e);
    else if (e.phase == "onWrongAnswer") updateWrong(e);
    else if (e.phase == "retrieveScores") retrieve();
    else if (e.phase == "getResults") getResults();
}

void Database::updateCorrect(const engine::Event& report) { count(report, true); }
void Database::updateWrong(const engine::Event& report) { count(report, false); }

// Prepares sql on first use and hands back the same slot afterwards. A filled slot ignores sql, so
// each slot must stay with one statement text.
std::optional<engine::Statement>& Database::cached(std::optional<engine::Statement>& slot, const char* sql) {
    if (!slot) {
        // A failure is left to the caller, which reads it from the connection.
        auto prepared = db_.prepare(sql);
        if (auto* st = std::get_if<engine::Statement>(&prepared)) slot = std::move(*st);
    }
    return slot;
}

static std::string text(const engine::SqlValue& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&v)) return std::to_string(*d);
    return "nil";
}

void Database::count(const engine::Event& report, bool right) {
    app_.log(right ? "UPPPPPDATE Corect Fired" : "UPPPPPDATE Wrong Fired");
    int64_t day = app_.today();
    (*app_.qvSettings)["today"] = day;
    auto id = report.fields.find("exerciseId");
    auto group = report.fields.find("exerciseGroup");
    // A report lacking either string is dropped for good: it is neither queued nor tried again.
    if (id == report.fields.end() || group == report.fields.end() || !id->is_string() || !group->is_string()) {
        app_.log("answer report without exerciseId or exerciseGroup ignored");
        return;
    }
    // Read before the push, as the queue cannot be empty after it. An answer that finds the queue
    // empty gets the connection's normal wait; one that joins two others gets the short one.
    const bool othersWaiting = !waiting_.empty();
    waiting_.push_back({id->get<std::string>(), group->get<std::string>(), right, day});
    // Behind answers that already met the lock, a try hardly waits: the lock may stay long.
    if (othersWaiting) tryWaiting(kRetryWaitMs);
    else writeWaiting();
}

void Database::tryWaiting(int waitMs) {
    if (!ready()) {
        retryLater();
        return;
    }
    // Set only once the file is open, because SQLite keeps the busy timeout per connection. It is
    // put back afterwards so that later reads and writes wait the normal time.
    db_.setBusyTimeout(waitMs);
    writeWaiting();
    db_.setBusyTimeout(kBusyTimeoutMs);
}

bool Database::writeWaiting() {
    while (!waiting_.empty()) {
        if (!ready()) {
            retryLater();
            return false;
        }
        // The answer is popped only after it is written, so a failure neither loses it nor lets a
        // later one overtake it. With A, B and C waiting and B refused, B and C remain in that
        // order.
        if (auto err = write(waiting_.front())) {
            if (engine::isCorruptionCode(err->code)) {
                // Damaged under us: kept aside, and the answer goes to a fresh file.
                close();
                // The loop returns to the same front answer, and ready makes a new file because
                // db_ is closed. If the damaged file cannot be moved, this counts as an ordinary
                // failure and is retried later.
                if (setResultsFileAside(app_.documentsDir(), [this](const std::string& l) { app_.log(l); })) continue;
            } else if (!engine::isBusyCode(err->code)) {
                // The next try starts from a fresh connection: after a failed write to a full
                // disk or a lost file, this one may hold a state that helps nothing.
                close();
            }
            waitBecause(*err);
            retryLater();
            return false;
        }
        waiting_.pop_front();
    }
    if (!waitingBecause_.empty()) app_.log("data.db takes answers again; the waiting answers are written");
    waitingBecause_.clear();
    return true;
}

void Database::retryLater() {
    // One pending timer serves the whole queue; otherwise each answer given during a lock would
    // add its own.
    if (retry_ && app_.timers().pending(retry_)) return;
    retry_ = after(kRetryEveryMs, [this] {
        // Emptied first, so that a failing tryWaiting can arm the next timer through retryLater.
        retry_ = {};
        tryWaiting(kRetryWaitMs);
    });
}

// Looks up the row by childName, exerciseID and day, then raises one counter or inserts a new row.
// A first right answer inserts 1 and 0; a wrong one after it makes that row 1 and 1. The group is
// stored on insert only and plays no part in the lookup.
Database::Written Database::write(const Answer& a) {
    // Preparing reads the schema, which a lock can hold up as well.
    auto& sel = cached(select_,
                       "SELECT id, childName, exerciseID, exerciseGroup, day, scoreCorrect, scoreWrong FROM results "
                       "WHERE childName = ? AND exerciseID = ? AND day = ? ORDER BY id");
    if (!sel) return db_.lastError();
    sel->reset();
    sel->bindAll({std::string("zub"), a.exerciseId, a.day});
    std::optional<int64_t> rowId;
    engine::SqlStatus status;
    // If several rows match, the last one is used: ids 3 and 8 leave rowId at 8, since they arrive
    // in ascending order.
    while (sel->step(&status)) {
        rowId = sel->getInt(0);
        app_.log("retrieved results ID: " + std::to_string(*rowId) + "  " + sel->getText(1) + " " + sel->getText(2) +
                 " " + sel->getText(3) + " " + std::to_string(sel->getInt(4)) + " -Score:  " +
                 std::to_string(sel->getInt(5)) + " - wrong:  " + std::to_string(sel->getInt(6)));
    }
    sel->reset();
    // The loop ends on an error as well as after the last row. Without this test a lock would pass
    // for "no row", and the insert could add a second row for the same day.
    if (!status) return status.error;

    std::optional<engine::Statement>* write;
    if (rowId) {
        app_.log("we need to update not create");
        write = a.right ? &cached(bumpRight_, "UPDATE results SET scoreCorrect = scoreCorrect + 1 WHERE id = ?")
                        : &cached(bumpWrong_, "UPDATE results SET scoreWrong = scoreWrong + 1 WHERE id = ?");
        if (!*write) return db_.lastError();
        (*write)->bindAll({*rowId});
    } else {
        app_.log("no records there create away");
        write = &cached(insert_,
                        "INSERT INTO results (childName, exerciseID, exerciseGroup, scoreCorrect, scoreWrong, question, "
                        "day) VALUES (?, ?, ?, ?, ?, ?, ?)");
        if (!*write) return db_.lastError();
        (*write)->bindAll({std::string("zub"), a.exerciseId, a.exerciseGroup, int64_t(a.right ? 1 : 0),
                           int64_t(a.right ? 0 : 1), std::string(), a.day});
    }
    (*write)->step(&status);
    (*write)->reset();
    return status.error;
}

void Database::retrieve() {
    app_.log("retrieving the database");
    ready();
    auto rows = db_.query("SELECT id, childName, exerciseID, exerciseGroup, day, scoreCorrect, scoreWrong FROM results ORDER BY id");
    if (auto* err = std::get_if<engine::SqlError>(&rows)) {
        app_.log("reading failed: " + err->message);
        return;
    }
    for (auto& r : std::get<0>(rows))
        app_.log("retrieve results " + text(r[0]) + "  " + text(r[1]) + " " + text(r[2]) + " " + text(r[3]) + " " +
                 text(r[4]) + " " + text(r[5]) + " " + text(r[6]));
    app_.log("retrieving finished");
}

// Reads the file only, so answers still waiting in memory are not in the reply.
void Database::getResults() {
    app_.log("retrieving the database");
    ready();
    auto rows = db_.query("SELECT id, childName, exerciseGroup, exerciseID, day, scoreCorrect, scoreWrong FROM results ORDER BY id");
    engine::Json table = engine::Json::object();
    if (auto* err = std::get_if<engine::SqlError>(&rows)) {
        app_.log("reading failed: " + err->message);
    } else {
        // The names follow the column order of the SELECT above, where exerciseGroup comes before
        // exerciseID, unlike in retrieve; the two must change together.
        static const char* kNames[] = {"id", "childName", "exerciseGroup", "exerciseID", "day", "scoreCorrect", "scoreWrong"};
        for (auto& r : std::get<0>(rows)) {
            engine::Json rec = engine::Json::object();
            for (size_t i = 0; i < 7; ++i) {
                if (auto* s = std::get_if<std::string>(&r[i])) rec[kNames[i]] = *s;
                else if (auto* n = std::get_if<int64_t>(&r[i])) rec[kNames[i]] = *n;
                else if (auto* d = std::get_if<double>(&r[i])) rec[kNames[i]] = *d;
            }
            table[text(r[0])] = rec;
        }
    }
    // Sent after a failed read too, then with an empty table, so the asker still gets a reply.
    // onQVState hears this event as well but has no case for returnResults.
    app_.app.dispatch("onQVState", "returnResults", {{"table", table}});
    app_.log("getting Results finished");
}

void Database::createSecondsRecords() {
    auto& qv = *app_.qvSettings;
    for (const char* key : {"today", "oneDayAgo", "twoDaysAgo", "threeDaysAgo", "fourDaysAgo", "fiveDaysAgo",
                            "sixDaysAgo", "sevenDaysAgo"}) {
        // A day key without an integer value gives no day to insert for, so it is passed over.
        if (!qv[key].is_number_integer()) continue;
        int64_t day = qv[key];
        int64_t secs = app_.randomInt(30, 500);
        if (auto st = db_.run("INSERT INTO seconds (childName, seconds, day) VALUES (?, ?, ?)", {std::string("zub"), secs, day}); !st)
            app_.log("insert failed: " + st.error->message);
        app_.log("day = " + std::to_string(day));
    }
}

void Database::updateSeconds() {
    int64_t day = app_.today();
    (*app_.qvSettings)["today"] = day;
    auto rows = db_.query("SELECT id, childName, day, seconds FROM seconds WHERE childName = ? AND day = ?", {std::string("Zub"), day});
    if (auto* err = std::get_if<engine::SqlError>(&rows)) {
        app_.log("reading failed: " + err->message);
        return;
    }
    auto& found = std::get<0>(rows);
    for (auto& r : found)
        app_.log("retrieve seconds " + text(r[0]) + "  " + text(r[1]) + " " + text(r[2]) + " " + text(r[3]));
    engine::SqlStatus st;
    if (!found.empty()) {
        app_.log("we need to update not create");
        st = db_.run("UPDATE seconds SET seconds = seconds + 100 WHERE day = ?", {day});
    } else {
        app_.log("no records there create away");
        st = db_.run("INSERT INTO seconds (childName, seconds, day) VALUES (?, ?, ?)", {std::string("Zub"), int64_t(230), day});
    }
    if (!st) app_.log("writing failed: " + st.error->message);
}

}  // namespace Classes::Utils
