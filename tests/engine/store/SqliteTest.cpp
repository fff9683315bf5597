// The SQLite wrapper: values go in as bound parameters and come back with their types;
// failures come back as values with SQLite's code; a file can keep a write-ahead log.
#include "engine/store/Sqlite.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Each call opens a new, separate database in memory. If opening failed, std::get would throw and
// the test would end there.
engine::SqliteDb memory() { return std::get<engine::SqliteDb>(engine::SqliteDb::open(":memory:")); }

}  // namespace

TEST(Sqlite, BoundValuesKeepTheirTypesAndTheirText) {
    auto db = memory();
    // Columns without a declared type do not convert what is stored, so typeof() below reports the
    // type each value was bound with.
    ASSERT_TRUE(db.exec("CREATE TABLE t (a, b, c, d)"));
    // Quotes, a comment mark, a line break and a two-byte UTF-8 letter: pasted into the SQL this
    // would end the string early, bound it is just text.
    const std::string tricky = "x'); DROP TABLE t; --\n\"quoted\" \xc3\xa9";
    ASSERT_TRUE(db.run("INSERT INTO t VALUES (?, ?, ?, ?)", {int64_t(1767225600), 2.5, tricky, nullptr}));
    EXPECT_EQ(db.lastInsertRowId(), 1);
    EXPECT_EQ(db.changes(), 1);
    auto rows = db.query("SELECT a, b, c, d, typeof(a), typeof(b), typeof(c), typeof(d) FROM t WHERE c = ?", {tricky});
    ASSERT_TRUE(std::holds_alternative<std::vector<std::vector<engine::SqlValue>>>(rows));
    // Alternative 0 holds the rows, the other an SqlError.
    auto& r = std::get<0>(rows);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(std::get<int64_t>(r[0][0]), 1767225600);
    EXPECT_EQ(std::get<double>(r[0][1]), 2.5);
    EXPECT_EQ(std::get<std::string>(r[0][2]), tricky);
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(r[0][3]));
    EXPECT_EQ(std::get<std::string>(r[0][4]), "integer");
    EXPECT_EQ(std::get<std::string>(r[0][5]), "real");
    EXPECT_EQ(std::get<std::string>(r[0][6]), "text");
    EXPECT_EQ(std::get<std::string>(r[0][7]), "null");

    // A prepared statement is reused with fresh bindings.
    auto st = std::get<engine::Statement>(db.prepare("SELECT ? + 1"));
    for (int64_t i : {1, 41}) {
        // SQLite refuses new bindings on a statement that has been stepped until it is reset, so
        // the reset comes first in each round.
        ASSERT_TRUE(st.reset());
        ASSERT_TRUE(st.bind(1, i));
        ASSERT_TRUE(st.step());
        // Result columns count from 0, while parameters, as in the bind above, count from 1.
        EXPECT_EQ(st.getInt(0), i + 1);
    }
}

TEST(Sqlite, FailuresComeBackWithTheirCodes) {
    auto db = memory();
    ASSERT_TRUE(db.exec("CREATE TABLE t (id INTEGER PRIMARY KEY, v NOT NULL)"));
    struct Case {
        const char* what;
        engine::SqlStatus status;
        int code;
    };
    // A single parameter, so the bind to index 5 below is out of range.
    auto st = std::get<engine::Statement>(db.prepare("SELECT ?"));
    // Never opened, to show that a call without a connection comes back as an error value too.
    engine::SqliteDb closed;
    // The whole list is built before the loop starts, so every call has run before the first
    // status is looked at. Each status must therefore carry its own code and message, whatever the
    // connection did later.
    for (auto& c : std::vector<Case>{
             {"syntax", db.exec("SELEC nothing"), SQLITE_ERROR},
             {"missing table", db.run("INSERT INTO nowhere VALUES (1)"), SQLITE_ERROR},
             {"constraint", db.run("INSERT INTO t (v) VALUES (?)", {nullptr}), SQLITE_CONSTRAINT},
             {"too many values", db.run("INSERT INTO t (v) VALUES (?)", {int64_t(1), int64_t(2)}), SQLITE_RANGE},
             {"bad index", st.bind(5, int64_t(1)), SQLITE_RANGE},
             {"closed", closed.exec("SELECT 1"), SQLITE_MISUSE},
         }) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.status);
        // The low byte is the primary code. A NOT NULL failure may come as the extended code 1299,
        // and 1299 & 0xff = 19, which is SQLITE_CONSTRAINT.
        EXPECT_EQ(c.status.error->code & 0xff, c.code);
        EXPECT_FALSE(c.status.error->message.empty());
    }
    auto rows = db.query("SELECT * FROM nowhere");
    ASSERT_TRUE(std::holds_alternative<engine::SqlError>(rows));
    EXPECT_NE(std::get<engine::SqlError>(rows).message.find("nowhere"), std::string::npos);
    // None of the refused inserts left a row behind, the one with too many values included.
    EXPECT_EQ(std::get<0>(db.query("SELECT count(*) FROM t"))[0][0], engine::SqlValue(int64_t(0)));

    TempDir dir;
    auto missing = engine::SqliteDb::open(dir / "none.db", 2000, engine::SqliteDb::Mode::ReadOnly);
    ASSERT_TRUE(std::holds_alternative<engine::SqlError>(missing));
    EXPECT_FALSE(std::filesystem::exists(dir / "none.db")) << "reading never creates the file";
}

TEST(Sqlite, CodesForADamagedAndForABusyFile) {
    // The list mixes primary and extended codes: SQLITE_CORRUPT_INDEX is 779, and its low byte is
    // 11, SQLITE_CORRUPT. SQLITE_BUSY_SNAPSHOT in the next loop is built the same way on
    // SQLITE_BUSY.
    for (int c : {SQLITE_NOTADB, SQLITE_CORRUPT, SQLITE_CORRUPT_INDEX}) EXPECT_TRUE(engine::isCorruptionCode(c)) << c;
    for (int c : {SQLITE_BUSY, SQLITE_LOCKED, SQLITE_BUSY_SNAPSHOT}) EXPECT_TRUE(engine::isBusyCode(c)) << c;
    for (int c : {SQLITE_OK, SQLITE_ERROR, SQLITE_BUSY, SQLITE_READONLY, SQLITE_FULL})
        EXPECT_FALSE(engine::isCorruptionCode(c)) << c;
    for (int c : {SQLITE_OK, SQLITE_ERROR, SQLITE_NOTADB, SQLITE_CORRUPT}) EXPECT_FALSE(engine::isBusyCode(c)) << c;
}

TEST(Sqlite, AWriteAheadLogLetsAReaderReadWhileAWriterHoldsTheLock) {
    TempDir dir;
    auto file = dir / "w.db";
    auto writer = std::get<engine::SqliteDb>(engine::SqliteDb::open(file, 0));
    auto mode = std::get<0>(writer.query("PRAGMA journal_mode=WAL"));
    EXPECT_EQ(mode[0][0], engine::SqlValue(std::string("wal")));
    ASSERT_TRUE(writer.exec("CREATE TABLE t (v); INSERT INTO t VALUES (1);"));
    // Left open on purpose. With a write-ahead log this keeps out other writers but not readers;
    // with a rollback journal the reader's query would be refused as well.
    ASSERT_TRUE(writer.exec("BEGIN EXCLUSIVE; INSERT INTO t VALUES (2);"));
    auto reader = std::get<engine::SqliteDb>(engine::SqliteDb::open(file, 0));
    // The reader sees the last commit; a second writer is refused as busy, at once.
    auto seen = reader.query("SELECT count(*) FROM t");
    ASSERT_TRUE(std::holds_alternative<std::vector<std::vector<engine::SqlValue>>>(seen));
    // One row, since the insert of 2 is not committed yet.
    EXPECT_EQ(std::get<0>(seen)[0][0], engine::SqlValue(int64_t(1)));
    auto refused = reader.run("INSERT INTO t VALUES (3)");
    ASSERT_FALSE(refused);
    EXPECT_TRUE(engine::isBusyCode(refused.error->code));
    ASSERT_TRUE(writer.exec("COMMIT"));
    EXPECT_TRUE(reader.run("INSERT INTO t VALUES (3)"));
    // Looked for while both connections are open, because SQLite normally deletes the log when the
    // last one closes.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(file).concat("-wal")));
}
