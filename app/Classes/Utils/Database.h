#pragma once
// The results store: counts every answer report in "data.db", one row per activity code and
// day with the numbers of right and wrong answers. Whenever the file cannot take an answer
// (another program holds it locked, the disk is full, the folder cannot be written or made),
// answers wait here in memory, in order, and are written once it can. Only a damaged file is
// given up: it is moved aside and a fresh one is made.
#include "Classes/Component.h"
#include "engine/store/Sqlite.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace Classes::Utils {

class Database : public Component {
public:
    using Component::Component;
    ~Database() override;

    void init(const Params& p) override;
    void setupTables();
    void updateCorrect(const engine::Event& report);
    void updateWrong(const engine::Event& report);
    void retrieve();
    void getResults();
    void onQVState(const engine::Event& e);
    // Development helpers that no screen calls.
    void createSecondsRecords();
    void updateSeconds();

    engine::SqliteDb& db() { return db_; }
    // Answers counted but not yet written, because the file could not take them.
    size_t waitingAnswers() const { return waiting_.size(); }

    // How often waiting answers are tried again, and how long such a try waits for the lock.
    static constexpr double kRetryEveryMs = 1000;
    static constexpr int kRetryWaitMs = 20;

private:
    struct Answer {
        std::string exerciseId, exerciseGroup;
        bool right = false;
        int64_t day = 0;  // the day the answer was given, whenever it is written
    };
    // The outcome of writing one answer: written, or the error that kept it waiting.
    using Written = std::optional<engine::SqlError>;

    void count(const engine::Event& report, bool right);
    // Opens and prepares the file when it is not open; false (the reason logged) when it cannot be.
    bool ready();
    // Writes the waiting answers in order until one cannot be written; true when none is left.
    bool writeWaiting();
    // The same, each statement waiting at most waitMs for a lock.
    void tryWaiting(int waitMs);
    Written write(const Answer& a);
    // Logs why answers wait, once for each new reason.
    void waitBecause(const engine::SqlError& err);
    void retryLater();
    void close();
    std::optional<engine::Statement>& cached(std::optional<engine::Statement>& slot, const char* sql);

    engine::SqliteDb db_;
    std::optional<engine::Statement> select_, bumpRight_, bumpWrong_, insert_;
    std::deque<Answer> waiting_;
    engine::TimerHandle retry_;
    // The reason last logged for answers waiting; empty while they are written.
    std::string waitingBecause_;
};

}  // namespace Classes::Utils
