#include "QV/Classes/StatsTableView.h"

#include "App.h"

#include <string>

namespace QV::Classes {

namespace {
const engine::Color kClear{1, 1, 1, 0};
const char* const kSystemFont = "native.systemFont";
}

std::shared_ptr<engine::TableView> QVStatsTableView::create(App& app, engine::Group* parent) {
    auto list = engine::newTableView(parent, {.left = 400, .top = 230, .width = 572, .height = 524,
                                              .maskFile = "images/qv/stats/stats-mask.png"});
    list->name = "statsList";
    list->onRowPress([&app](const engine::TableRow& row) { app.log("Touched row: " + std::to_string(row.index + 1)); });
    list->onRowRender([](engine::TableRow& row) {
        auto* g = row.group.get();
        size_t n = row.index + 1;
        row.separator->isVisible = false;
        auto picture = engine::newImage(g, "images/qv/stats/results-row.png", 5, 3, 562, 93);
        picture->anchorX = picture->anchorY = 0;
        auto category = engine::newImage(
            g, "images/qv/stats/cat-" + std::string(kStatsCategories[row.index % kStatsCategories.size()]) + ".png",
            15, 8, 141, 76);
        category->anchorX = category->anchorY = 0;
        category->name = "statsCategory" + std::to_string(n);
        auto label = engine::newText(g, "Row " + std::to_string(n), kSystemFont, 14, 200, row.options.rowHeight / 2);
        label->name = "statsRowLabel" + std::to_string(n);
    });
    // Pressed or not, a row stays clear.
    for (size_t i = 0; i < kStatsCategories.size(); ++i)
        list->insertRow({.rowHeight = 99, .rowColor = kClear, .overColor = kClear, .overAlpha = 1, .lineColor = kClear});
    return list;
}

}  // namespace QV::Classes
