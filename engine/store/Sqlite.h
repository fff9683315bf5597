#pragma once
// A thin RAII wrapper over SQLite: one connection, prepared statements, bound parameters only.
// Failures come back as values with SQLite's code and message.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using SqlValue = std::variant<std::nullptr_t, int64_t, double, std::string>;

struct SqlError {
    int code = 0;
    std::string message;
};

// The outcome of an operation: ok, or the error that stopped it.
struct SqlStatus {
    std::optional<SqlError> error;
    explicit operator bool() const { return !error; }
    static SqlStatus ok() { return {}; }
};

class Statement {
public:
    Statement() = default;
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    SqlStatus bind(int index, const SqlValue& v);  // 1-based
    SqlStatus bindAll(const std::vector<SqlValue>& values);
    // Returns true while a row is ready, false when done; error set on failure.
    bool step(SqlStatus* status = nullptr);
    SqlStatus reset();

    int columnCount() const;
    std::string columnName(int i) const;
    int64_t getInt(int i) const;
    double getDouble(int i) const;
    std::string getText(int i) const;
    bool isNull(int i) const;

private:
    friend class SqliteDb;
    Statement(sqlite3_stmt* s, sqlite3* db) : stmt_(s), db_(db) {}
    sqlite3_stmt* stmt_ = nullptr;
    sqlite3* db_ = nullptr;
};

class SqliteDb {
public:
    SqliteDb() = default;
    ~SqliteDb();
    SqliteDb(SqliteDb&&) noexcept;
    SqliteDb& operator=(SqliteDb&&) noexcept;
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    enum class Mode {
        ReadWrite,  // creates the file when absent; ":memory:" for a private in-memory database
        ReadOnly,   // an existing file only, never created
        // An existing file read as it lies, without locks, journal or shared-memory index:
        // for a file in a folder this user cannot write, where even a reader could not make
        // the write-ahead log's index. Changes another program makes meanwhile are not seen.
        Immutable,
    };
    static std::variant<SqliteDb, SqlError> open(const std::filesystem::path& path, int busyTimeoutMs = 2000,
                                                 Mode mode = Mode::ReadWrite);

    bool isOpen() const { return db_ != nullptr; }
    // True when SQLite opened the file for reading only (asked so, or the file is not writable).
    bool readOnly() const;
    void close();
    // How long a statement waits for another connection's lock before it fails as busy.
    void setBusyTimeout(int ms);

    // Runs statements without parameters (schema, pragmas).
    SqlStatus exec(const std::string& sql);
    std::variant<Statement, SqlError> prepare(const std::string& sql);
    // Prepares, binds and runs a statement to completion.
    SqlStatus run(const std::string& sql, const std::vector<SqlValue>& params = {});
    // Prepares, binds and collects every row.
    std::variant<std::vector<std::vector<SqlValue>>, SqlError> query(const std::string& sql,
                                                                     const std::vector<SqlValue>& params = {});

    int64_t lastInsertRowId() const;
    int changes() const;
    SqlError lastError() const;

private:
    explicit SqliteDb(sqlite3* db) : db_(db) {}
    sqlite3* db_ = nullptr;
};

// True for the codes that mean the file is not a usable database.
bool isCorruptionCode(int code);
// True for the codes that mean another connection holds a lock: the file is sound, only busy.
bool isBusyCode(int code);
// True for the codes that mean this user may not write the file or make files beside it
// (read-only file or folder, a journal or index that cannot be made).
bool isAccessCode(int code);
// The error of a connection that SQLite opened for reading only.
SqlError readOnlyError();

}  // namespace engine
