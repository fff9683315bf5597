/*
 * Runs SQL over one connection and turns SQLite's return codes into values. prepare() compiles the
 * text, bindAll() fills in the parameters, and step() is called until it returns false; run() and
 * query() take one statement through that whole path. A Statement owns its compiled statement but
 * only borrows the connection pointer, which it needs for error messages, so it has to be used
 * while the connection is open.
 */
#include "store/Sqlite.h"

#include <sqlite3.h>

#include <cctype>

namespace engine {

// The source gives up its pointer, so only one of the two finalizes the statement.
Statement::Statement(Statement&& o) noexcept : stmt_(o.stmt_), db_(o.db_) { o.stmt_ = nullptr; }

Statement& Statement::operator=(Statement&& o) noexcept {
    if (this != &o) {
        if (stmt_) sqlite3_finalize(stmt_);
        stmt_ = o.stmt_;
        db_ = o.db_;
        o.stmt_ = nullptr;
    }
    return *this;
}

Statement::~Statement() {
    if (stmt_) sqlite3_finalize(stmt_);
}

// The connection's message describes its latest failed call, so this has to run before another
// call on the same connection replaces it.
static SqlStatus statusOf(sqlite3* db, int rc) {
    if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW) return SqlStatus::ok();
    return SqlStatus{SqlError{rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)}};
}

SqlStatus Statement::bind(int index, const SqlValue& v) {
    int rc = SQLITE_OK;
    if (std::holds_alternative<std::nullptr_t>(v)) rc = sqlite3_bind_null(stmt_, index);
    else if (auto* i = std::get_if<int64_t>(&v)) rc = sqlite3_bind_int64(stmt_, index, *i);
    else if (auto* d = std::get_if<double>(&v)) rc = sqlite3_bind_double(stmt_, index, *d);
    else {
        auto& s = std::get<std::string>(v);
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's string may go before
        // the statement is stepped.
        rc = sqlite3_bind_text(stmt_, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    return statusOf(db_, rc);
}

SqlStatus Statement::bindAll(const std::vector<SqlValue>& values) {
    // Parameters count from 1 in SQLite, so values[0] goes to index 1. The first failure stops the
    // loop.
    for (size_t i = 0; i < values.size(); ++i)
        if (auto st = bind(static_cast<int>(i) + 1, values[i]); !st) return st;
    return SqlStatus::ok();
}

// False means either finished or failed; only the status tells them apart, so a caller that passes
// null cannot see an error.
bool Statement::step(SqlStatus* status) {
    int rc = sqlite3_step(stmt_);
    if (status) *status = statusOf(db_, rc);
    return rc == SQLITE_ROW;
}

// Every parameter is null afterwards and has to be bound again. sqlite3_reset() repeats the error
// of the last step, so a failed status here can mean that the earlier run failed.
SqlStatus Statement::reset() {
    sqlite3_clear_bindings(stmt_);
    return statusOf(db_, sqlite3_reset(stmt_));
}

int Statement::columnCount() const { return sqlite3_column_count(stmt_); }
std::string Statement::columnName(int i) const { return sqlite3_column_name(stmt_, i); }
// A null column reads as 0 here and in getDouble(), and as an empty string in getText(); isNull()
// tells the difference.
int64_t Statement::getInt(int i) const { return sqlite3_column_int64(stmt_, i); }
double Statement::getDouble(int i) const { return sqlite3_column_double(stmt_, i); }
bool Statement::isNull(int i) const { return sqlite3_column_type(stmt_, i) == SQLITE_NULL; }
std::string Statement::getText(int i) const {
    // The text is fetched before its byte count, since the fetch may convert the value and change
    // its length. Using the count keeps any zero bytes inside the text.
    auto* p = sqlite3_column_text(stmt_, i);
    return p ? std::string(reinterpret_cast<const char*>(p), sqlite3_column_bytes(stmt_, i)) : std::string();
}

SqliteDb::~SqliteDb() { close(); }

SqliteDb::SqliteDb(SqliteDb&& o) noexcept : db_(o.db_) { o.db_ = nullptr; }

SqliteDb& SqliteDb::operator=(SqliteDb&& o) noexcept {
    if (this != &o) {
        // The connection held so far is closed first, or it would leak when db_ is overwritten.
        close();
        db_ = o.db_;
        o.db_ = nullptr;
    }
    return *this;
}

namespace {
// The file as an SQLite URI, so that query parameters can follow; every byte outside the
// unreserved characters and "/" is percent-encoded ("?" and "#" would end the path).
std::string fileUri(const std::filesystem::path& path) {
    static const char* kHex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            // The high half of the byte gives the first digit, the low half the second: "?" is
            // 0x3F and becomes "%3F".
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri;
}
}  // namespace

std::variant<SqliteDb, SqlError> SqliteDb::open(const std::filesystem::path& path, int busyTimeoutMs, Mode mode) {
    std::string name = path.string();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (mode == Mode::ReadOnly) flags = SQLITE_OPEN_READONLY;
    if (mode == Mode::Immutable) {
        flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        // The query is added after encoding, so its "?" stays a separator while one in the path
        // does not.
        name = fileUri(path) + "?immutable=1";
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails. Its message is copied
        // first, then the connection is closed; closing null does nothing.
        SqlError err{rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
        sqlite3_close(db);
        return err;
    }
    sqlite3_busy_timeout(db, busyTimeoutMs);
    return SqliteDb(db);
}

bool SqliteDb::readOnly() const { return db_ && sqlite3_db_readonly(db_, "main") == 1; }

void SqliteDb::setBusyTimeout(int ms) {
    if (db_) sqlite3_busy_timeout(db_, ms);
}

void SqliteDb::close() {
    // The v2 form tolerates statements not yet finalized: SQLite keeps the connection until the
    // last of them goes, so a Statement may be destroyed after its SqliteDb.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

SqlStatus SqliteDb::exec(const std::string& sql) {
    if (!db_) return SqlStatus{SqlError{SQLITE_MISUSE, "database is not open"}};
    char* msg = nullptr;
    int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &msg);
    SqlStatus st;
    if (rc != SQLITE_OK) st.error = SqlError{rc, msg ? msg : sqlite3_errstr(rc)};
    // SQLite allocated the message, so it is freed with SQLite's own function, after the copy
    // above; null is accepted.
    sqlite3_free(msg);
    return st;
}

std::variant<Statement, SqlError> SqliteDb::prepare(const std::string& sql) {
    if (!db_) return SqlError{SQLITE_MISUSE, "database is not open"};
    sqlite3_stmt* s = nullptr;
    // Only the first statement in the text is compiled and anything after it is ignored; exec() is
    // the one that runs several.
    int rc = sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &s, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(s);
        return SqlError{rc, sqlite3_errmsg(db_)};
    }
    return Statement(s, db_);
}

SqlStatus SqliteDb::run(const std::string& sql, const std::vector<SqlValue>& params) {
    auto prepared = prepare(sql);
    if (auto* e = std::get_if<SqlError>(&prepared)) return SqlStatus{*e};
    auto& st = std::get<Statement>(prepared);
    if (auto b = st.bindAll(params); !b) return b;
    SqlStatus status;
    // Rows are stepped over and dropped. The loop ends on completion or failure, and status holds
    // which.
    while (st.step(&status)) {}
    return status;
}

std::variant<std::vector<std::vector<SqlValue>>, SqlError> SqliteDb::query(const std::string& sql,
                                                                          const std::vector<SqlValue>& params) {
    auto prepared = prepare(sql);
    if (auto* e = std::get_if<SqlError>(&prepared)) return *e;
    auto& st = std::get<Statement>(prepared);
    if (auto b = st.bindAll(params); !b) return *b.error;
    std::vector<std::vector<SqlValue>> rows;
    SqlStatus status;
    while (st.step(&status)) {
        std::vector<SqlValue> row;
        for (int i = 0; i < st.columnCount(); ++i) {
            // The type is read before the value, because a getter may convert the column. Text and
            // blobs both end up as strings.
            switch (sqlite3_column_type(st.stmt_, i)) {
                case SQLITE_INTEGER: row.emplace_back(st.getInt(i)); break;
                case SQLITE_FLOAT: row.emplace_back(st.getDouble(i)); break;
                case SQLITE_NULL: row.emplace_back(nullptr); break;
                default: row.emplace_back(st.getText(i)); break;
            }
        }
        rows.push_back(std::move(row));
    }
    // A failure partway discards the rows gathered so far, so a caller never gets a partial
    // result.
    if (!status) return *status.error;
    return rows;
}

int64_t SqliteDb::lastInsertRowId() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }
int SqliteDb::changes() const { return db_ ? sqlite3_changes(db_) : 0; }
SqlError SqliteDb::lastError() const {
    if (!db_) return {SQLITE_MISUSE, "database is not open"};
    return {sqlite3_errcode(db_), sqlite3_errmsg(db_)};
}

bool isCorruptionCode(int code) {
    // Extended codes carry the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff is
    // 11, SQLITE_CORRUPT.
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool isAccessCode(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM || primary == SQLITE_AUTH;
}

SqlError readOnlyError() { return {SQLITE_READONLY, sqlite3_errstr(SQLITE_READONLY)}; }

bool isBusyCode(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace engine
