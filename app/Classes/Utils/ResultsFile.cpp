#include "Classes/Utils/ResultsFile.h"

#include <ctime>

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

static bool setAside(const fs::path& file, const LogFn& log) {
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

engine::SqliteDb openResultsFileForLife(const fs::path& documentsDir, const LogFn& log) {
    fs::path file = documentsDir / kResultsFileName;
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto opened = engine::SqliteDb::open(file, kBusyTimeoutMs);
        if (auto* err = std::get_if<engine::SqlError>(&opened)) {
            log("data.db could not be opened: " + err->message);
            break;
        }
        auto db = std::move(std::get<engine::SqliteDb>(opened));
        auto st = makeResultsTables(db);
        if (st) {
            useWriteAheadLog(db, log);
            return db;
        }
        const int code = st.error->code;
        if (engine::isBusyCode(code)) {
            // Sound but held by another program: nothing of it is touched.
            log("data.db is locked by another program; answers wait until it is free");
            return db;
        }
        log("data.db could not be prepared: " + st.error->message);
        db.close();
        if (!engine::isCorruptionCode(code) || attempt > 0 || !setAside(file, log)) break;
    }
    log("answers of this run are kept in memory only");
    auto mem = std::get<engine::SqliteDb>(engine::SqliteDb::open(":memory:"));
    makeResultsTables(mem);
    return mem;
}

}  // namespace Classes::Utils
