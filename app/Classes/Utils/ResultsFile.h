#pragma once
// The file "data.db" in the documents folder: its two tables and how to open it. The results
// store keeps one connection for the app's life; the play-time tracker and the weekly report
// open their own for each use. Every connection waits a little for a file that another
// program holds locked, never long: all of them run on the event thread.
#include "engine/store/Sqlite.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace Classes::Utils {

using LogFn = std::function<void(const std::string&)>;

inline constexpr const char* kResultsFileName = "data.db";
inline constexpr int kBusyTimeoutMs = 250;

// Creates `results` and `seconds` where they are missing; existing tables stay as they are.
engine::SqlStatus makeResultsTables(engine::SqliteDb& db);

// Switches the file to a write-ahead log (logged, not fatal, when it cannot be switched).
void useWriteAheadLog(engine::SqliteDb& db, const LogFn& log);

// Opens the file for a short use; logs and returns nothing when it cannot be opened.
std::optional<engine::SqliteDb> openResultsFile(const std::filesystem::path& documentsDir, const LogFn& log);

// Opens the file for the app's life with its tables made and its write-ahead log on; the
// documents folder is made when it is missing. A file that SQLite finds damaged or not a
// database is moved aside (kept, never deleted) and a fresh one is made. Any other failure
// (a lock, a full disk, a folder or file this user cannot write) comes back as the error and
// leaves the file as it is, for the caller to try again later.
std::variant<engine::SqliteDb, engine::SqlError> prepareResultsFile(const std::filesystem::path& documentsDir,
                                                                    const LogFn& log);

// Moves a damaged file and its journal aside (kept, never deleted); false when it cannot be moved.
bool setResultsFileAside(const std::filesystem::path& documentsDir, const LogFn& log);

// In plain words, why this user cannot write "data.db" in the folder, or nothing when it can.
std::optional<std::string> whyResultsFileIsNotWritable(const std::filesystem::path& documentsDir);

// Reads rows of the file for a report, without writing anything: in a folder this user
// cannot write, where SQLite cannot make the index of a write-ahead log, the file is read as
// it lies on disk. A missing file or one without tables gives no rows.
std::variant<std::vector<std::vector<engine::SqlValue>>, engine::SqlError> readResultsFile(
    const std::filesystem::path& documentsDir, const std::string& sql, const std::vector<engine::SqlValue>& params);

}  // namespace Classes::Utils
