#pragma once
// Not loaded by the running app; "StatsScreen-old 2": the weekly report ("statsScreen") as it was built for the sibling
// kindergarten app. Everything is the current report's; only the tables differ: six
// categories and twelve kindergarten activity codes. "reset" and "exit" hide it.
#include "QV/Classes/Screens/StatsScreen.h"

namespace QV::Classes::Screens {

class StatsScreenOld2 : public StatsScreen {
public:
    explicit StatsScreenOld2(App& app);
    void onQVState(const engine::Event& e) override;

    // The kindergarten categories and activities, in display order.
    static const ReportTables& tables();
};

}  // namespace QV::Classes::Screens
