#include "QV/Classes/Screens/StatsScreen_old_2.h"

namespace QV::Classes::Screens {

StatsScreenOld2::StatsScreenOld2(App& app) : StatsScreen(app, tables()) {}

void StatsScreenOld2::onQVState(const engine::Event& e) {
    if (e.phase == "reset" || e.phase == "exit") {
        hide();
        return;
    }
    StatsScreen::onQVState(e);
}

const ReportTables& StatsScreenOld2::tables() {
    // The second activity really carries the prefix QVT; the others QVK.
    static const ReportTables kindergarten = {
        {"Number Recognition", "Counting", "Bigger/Smaller", "Shapes", "Pattern Recognition", "Spelling"},
        {
            {"Bubble Pop", {"QVK-A01-PopBubblesIdentifyNumbers"}},
            {"Bigger Smaller", {"QVT-A02-BubbleBiggestSmallest"}},
            {"Bubble Sets", {"QVK-A03-BubbleSets"}},
            {"Missing Numbers", {"QVK-A04-2MissingNumbers"}},
            {"Basic Patterns", {"QVK-A05-Patterns1"}},
            {"First Letter", {"QVK-A06-FirstLetter"}},
            {"Spelling", {"QVK-A07-BasicSpelling"}},
            {"Shapes", {"QVK-A08-ShapesLineDrawing"}},
            {"Number Words", {"QVK-A09-NumbersLineDrawing"}},
            {"Animals", {"QVK-A10-ObjectsLineDrawing"}},
            {"Colors", {"QVK-A11-ColorsLineDrawing"}},
            {"Hard Patterns", {"QVK-A12-PatternsHardGame"}},
        },
    };
    return kindergarten;
}

}  // namespace QV::Classes::Screens
