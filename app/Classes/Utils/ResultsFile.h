#pragma once
// The file "data.db" in the documents folder: its two tables and how to open it. The results
// store keeps one connection for the app's life; the play-time tracker and the weekly report
// open their own for each use, so every connection waits for a busy file instead of failing.
#include "engine/store/Sqlite.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace Classes::Utils {

using LogFn = std::function<void(const std::string&)>;

inline constexpr const char* kResultsFileName = "data.db";
inline constexpr int kBusyTimeoutMs = 3000;

// Creates `results` and `seconds` where they are missing; existing tables stay as they are.
engine::SqlStatus makeResultsTables(engine::SqliteDb& db);

// Opens the file for a short use; logs and returns nothing when it cannot be opened.
std::optional<engine::SqliteDb> openResultsFile(const std::filesystem::path& documentsDir, const LogFn& log);

// Opens the file for the app's life with its tables made. A file that is damaged or stays
// locked is moved aside (kept, never deleted) and a fresh one is made; when the folder cannot
// hold a file at all, the answers go to a database in memory for this run.
engine::SqliteDb openResultsFileForLife(const std::filesystem::path& documentsDir, const LogFn& log);

}  // namespace Classes::Utils
