#pragma once
// Not loaded by the running app; "StatsScreen-old": the first, plain report ("statsScreen"): one line with the name, the
// total and the right answers of score slot 1, summed over the live and the recorded score
// sheets of the family box, over the report background and a score bar. Shown alone, as a
// panel: "reset" and "exit" hide it.
#include "QV/Classes/Screens/PanelScreen.h"

#include <string>
#include <vector>

namespace QV::Classes::Screens {

struct ScoreEntry {
    std::string scoreName, scoreType, scoreCategory, scoreSubCategory;
    double scoreAmountTotal = 0, scoreAmountCorrect = 0;
};

class StatsScreenOld : public PanelScreen {
public:
    explicit StatsScreenOld(App& app);

    // Draws the background, the bar and the line, hidden and just below the stage.
    void startScreen() override;
    // Builds the twelve entries, each from slot 1 of the two sheets.
    void setUpScores();
    // Draws the first entry's line.
    void showScores();

    const std::vector<ScoreEntry>& entries() const { return entries_; }

private:
    std::vector<ScoreEntry> entries_;
};

}  // namespace QV::Classes::Screens
