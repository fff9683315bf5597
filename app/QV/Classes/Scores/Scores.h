#pragma once
// Not loaded by the running app; the family score sheet: two tables of twelve skill slots (live and recorded) in the family
// settings box; sends a score record to the back end and folds downloaded records into the
// recorded table. Draws nothing.
#include "Classes/Component.h"

#include <array>
#include <string>

namespace QV::Classes::Scores {

struct ScoreSlot {
    const char* name;
    const char* category;
    const char* subCategory;
};

class Scores : public ::Classes::Component {
public:
    static constexpr int kSlots = 12;
    // The twelve slots, the same in both sheets; every one is of type "binary".
    static const std::array<ScoreSlot, kSlots>& slots();
    // "score" N followed by the field, e.g. key(3, "AmountTotal") is "score3AmountTotal".
    static std::string key(int slot, const std::string& field);

    using Component::Component;
    // Makes the invisible group, sets the sheets up and listens on the app bus.
    void init(const ::Classes::Params& p) override;
    void onGameState(const engine::Event& e) override;

    void setupScores();
    void convertScores() {}
    void updateScores() {}
    void submitScores();
    void processDownloads();

private:
    // Recorded amounts as they stood before any download was merged; each merge starts from
    // them, so the same downloads arriving again are not counted twice.
    engine::Json baseline_ = engine::Json::object();
};

}  // namespace QV::Classes::Scores
