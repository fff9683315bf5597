#include "QV/Classes/Stats.h"

#include "App.h"
#include "QV/Classes/StatsTableView.h"

namespace QV::Classes {

QVStats::QVStats(App& app) : OldPanel(app) {
    group->name = "QVStats";
    auto* g = group.get();
    auto left = engine::newImage(g, "images/qv/stats/stats-bg1.png", 0, 150, 359, 558);
    left->anchorX = left->anchorY = 0;
    left->name = "statsLeft";
    auto right = engine::newImage(g, "images/qv/stats/stats-bg2.png", 370, 150, 640, 654);
    right->anchorX = right->anchorY = 0;
    right->name = "statsRight";
    QVStatsTableView::create(app, g);
    Old::shadowedText(g, "Stats", "MarkerFelt-Wide", 32, 670, 190)->name = "statsTitle";
}

}  // namespace QV::Classes
