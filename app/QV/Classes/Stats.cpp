#include "QV/Classes/Stats.h"

#include "App.h"
#include "QV/Classes/OldPanelText.h"
#include "QV/Classes/StatsTableView.h"

namespace QV::Classes {

engine::GroupPtr QVStats::create(App& app) {
    auto group = std::make_shared<engine::Group>();
    group->name = "QVStats";
    auto* g = group.get();
    auto left = engine::newImage(g, "images/qv/stats/stats-bg1.png", 0, 150, 359, 558);
    left->anchorX = left->anchorY = 0;
    left->name = "statsLeft";
    auto right = engine::newImage(g, "images/qv/stats/stats-bg2.png", 370, 150, 640, 654);
    right->anchorX = right->anchorY = 0;
    right->name = "statsRight";
    QVStatsTableView::create(app, g);
    newShadowedText(g, "Stats", "MarkerFelt-Wide", 32, 670, 190)->name = "statsTitle";
    return group;
}

}  // namespace QV::Classes
