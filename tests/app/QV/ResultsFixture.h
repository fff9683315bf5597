#pragma once
// Writes known rows into a "data.db" of a documents folder, the way the results store and the
// play-time tracker keep them, for the weekly report to read back.
#include "Classes/Utils/ResultsFile.h"
#include "engine/store/Sqlite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

struct ResultRow {
    std::string childName, exerciseID, exerciseGroup;
    int64_t right, wrong, day;
};

class ResultsFixture {
public:
    explicit ResultsFixture(const std::filesystem::path& documentsDir) : docs_(documentsDir) {
        std::filesystem::create_directories(docs_);
    }

    void addResult(const ResultRow& r) {
        auto db = open();
        ASSERT_TRUE(db.run("INSERT INTO results (childName, exerciseID, exerciseGroup, scoreCorrect, scoreWrong, "
                           "question, day) VALUES (?, ?, ?, ?, ?, '', ?)",
                           {r.childName, r.exerciseID, r.exerciseGroup, r.right, r.wrong, r.day}));
    }
    void addSeconds(int64_t seconds, int64_t day) {
        auto db = open();
        ASSERT_TRUE(db.run("INSERT INTO seconds (childName, seconds, day) VALUES ('zub', ?, ?)", {seconds, day}));
    }
    std::filesystem::path file() const { return docs_ / "data.db"; }

private:
    engine::SqliteDb open() {
        auto opened = engine::SqliteDb::open(file());
        auto db = std::move(std::get<engine::SqliteDb>(opened));
        Classes::Utils::makeResultsTables(db);
        return db;
    }
    std::filesystem::path docs_;
};
