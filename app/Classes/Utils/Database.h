#pragma once
// The results store: counts every answer report in "data.db", one row per activity code and
// day with the numbers of right and wrong answers.
#include "Classes/Component.h"
#include "engine/store/Sqlite.h"

#include <optional>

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

private:
    void count(const engine::Event& report, bool right);
    std::optional<engine::Statement>& cached(std::optional<engine::Statement>& slot, const char* sql);

    engine::SqliteDb db_;
    std::optional<engine::Statement> select_, bumpRight_, bumpWrong_, insert_;
};

}  // namespace Classes::Utils
