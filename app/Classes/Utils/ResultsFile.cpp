#include "Classes/Utils/ResultsFile.h"

#include <ctime>
#include <unistd.h>

namespace Classes::Utils {

namespace fs = std::filesystem;

engine::SqlStatus makeResultsTables(engine::SqliteDb& db) {
    return db.exec(
        "CREATE TABLE IF NOT EXISTS results (id INTEGER PRIMARY KEY, childName, exerciseID, exerciseGroup, "
        "scoreCorrect INTEGER, scoreWrong INTEGER, question, day INTEGER);"
        "CREATE TABLE IF NOT EXISTS seconds (id INTEGER PRIMARY KEY, childName, seconds INTEGER, day INTEGER);");
}

void useWriteAheadLog(engine::SqliteDb& db, const LogFn& log) {
    // A write-ahead log lets an answer commit without waiting for the disk each time; a crash
    // keeps every committed count, a power cut may lose only the last few.
    if (auto wal = db.exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"); !wal)
        log("data.db keeps its journal mode: " + wal.error->message);
}

std::optional<engine::SqliteDb> openResultsFile(const fs::path& documentsDir, const LogFn& log) {
    auto opened = engine::SqliteDb::open(documentsDir / kResultsFileName, kBusyTimeoutMs);
    if (auto* err = std::get_if<engine::SqlError>(&opened)) {
        log("data.db could not be opened: " + err->message);
        return std::nullopt;
    }
    auto db = std::move(std::get<engine::SqliteDb>(opened));
    if (auto st = makeResultsTables(db); !st) {
        log("data.db tables could not be made: " + st.error->message);
        return std::nullopt;
    }
    return db;
}

bool setResultsFileAside(const fs::path& documentsDir, const LogFn& log) {
    const fs::path file = documentsDir / kResultsFileName;
    fs::path aside = file;
    aside += ".bad-" + std::to_string(std::time(nullptr));
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        log("data.db could not be moved aside: " + ec.message());
        return false;
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        fs::path side = file;
        side += suffix;
        fs::path sideAside = aside;
        sideAside += suffix;
        if (fs::exists(side, ec)) fs::rename(side, sideAside, ec);
    }
    log("data.db was unusable and has been moved to " + aside.filename().string() + "; a fresh one is made");
    return true;
}

std::variant<engine::SqliteDb, engine::SqlError> prepareResultsFile(const fs::path& documentsDir, const LogFn& log) {
    const fs::path file = documentsDir / kResultsFileName;
    // A folder removed, or not made at start for want of space, is made again.
    std::error_code ec;
    fs::create_directories(documentsDir, ec);
    engine::SqlError last;
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto opened = engine::SqliteDb::open(file, kBusyTimeoutMs);
        if (auto* err = std::get_if<engine::SqlError>(&opened)) return *err;
        auto db = std::move(std::get<engine::SqliteDb>(opened));
        auto st = makeResultsTables(db);
        // SQLite opens a file this user may not write for reading only; answers cannot go there.
        if (st && db.readOnly()) st.error = engine::readOnlyError();
        if (st) {
            useWriteAheadLog(db, log);
            return db;
        }
        last = *st.error;
        db.close();
        // Only a damaged file is given up, and kept beside the fresh one.
        if (!engine::isCorruptionCode(last.code) || attempt > 0 || !setResultsFileAside(documentsDir, log)) break;
    }
    return last;
}

std::optional<std::string> whyResultsFileIsNotWritable(const fs::path& documentsDir) {
    std::error_code ec;
    if (!fs::is_directory(documentsDir, ec)) return "the folder " + documentsDir.string() + " could not be made";
    if (::access(documentsDir.c_str(), W_OK) != 0)
        return "this user may not write in the folder " + documentsDir.string();
    const fs::path file = documentsDir / kResultsFileName;
    if (fs::exists(file, ec) && ::access(file.c_str(), W_OK) != 0)
        return "this user may not write the file " + file.string();
    return std::nullopt;
}

std::variant<std::vector<std::vector<engine::SqlValue>>, engine::SqlError> readResultsFile(
    const fs::path& documentsDir, const std::string& sql, const std::vector<engine::SqlValue>& params) {
    const fs::path file = documentsDir / kResultsFileName;
    std::error_code ec;
    if (!fs::exists(file, ec)) return std::vector<std::vector<engine::SqlValue>>{};
    auto readWith = [&](engine::SqliteDb::Mode mode) -> std::variant<std::vector<std::vector<engine::SqlValue>>, engine::SqlError> {
        auto opened = engine::SqliteDb::open(file, kBusyTimeoutMs, mode);
        if (auto* err = std::get_if<engine::SqlError>(&opened)) return *err;
        return std::get<engine::SqliteDb>(opened).query(sql, params);
    };
    auto found = readWith(engine::SqliteDb::Mode::ReadOnly);
    auto* err = std::get_if<engine::SqlError>(&found);
    // A reader of a file with a write-ahead log makes the log's index beside it; where the
    // folder cannot be written, the file is read as it lies.
    if (err && engine::isAccessCode(err->code) && ::access(documentsDir.c_str(), W_OK) != 0)
        found = readWith(engine::SqliteDb::Mode::Immutable);
    if (auto* e = std::get_if<engine::SqlError>(&found); e && e->message.find("no such table") != std::string::npos)
        return std::vector<std::vector<engine::SqlValue>>{};
    return found;
}

}  // namespace Classes::Utils
