#pragma once
// The file "data.db" in the documents folder: its two tables and how to open it. The results
// store keeps one connection for the app's life; the play-time tracker and the weekly report
// open their own for each use. Every connection waits a little for a file that another
// program holds locked, never long: all of them run on the event thread.
#include "engine/store/Sqlite.h"

#include <filesystem>
#include <functional>
#include <optional>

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

// Opens the file for the app's life with its tables made. A file that SQLite finds damaged or
// not a database is moved aside (kept, never deleted) and a fresh one is made. A file that is
// only locked by another program is kept as it is and its connection returned: the tables are
// made once the lock goes. When the folder cannot hold a file at all, the answers go to a
// database in memory for this run.
engine::SqliteDb openResultsFileForLife(const std::filesystem::path& documentsDir, const LogFn& log);

}  // namespace Classes::Utils
