#pragma once
// The results store: counts every answer report in "data.db", one row per activity code and
// day with the numbers of right and wrong answers. While another program holds the file
// locked, answers wait here in memory, in order, and are written once the lock goes.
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
    // Answers counted but not yet written, because the file was locked.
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
    enum class Written { Yes, Busy, Failed };

    void count(const engine::Event& report, bool right);
    // Writes the waiting answers in order until one meets a lock; true when none is left.
    bool writeWaiting();
    // The same, each statement waiting at most waitMs for the lock.
    void tryWaiting(int waitMs);
    Written write(const Answer& a);
    bool makeTables(bool logFailure);
    void retryLater();
    void close();
    std::optional<engine::Statement>& cached(std::optional<engine::Statement>& slot, const char* sql);

    engine::SqliteDb db_;
    bool tablesMade_ = false;
    std::optional<engine::Statement> select_, bumpRight_, bumpWrong_, insert_;
    std::deque<Answer> waiting_;
    engine::TimerHandle retry_;
    bool reportedBusy_ = false;
};

}  // namespace Classes::Utils
