/*
 * Fills a scrolling list with identical rows: the render callback draws a row's bar, top edge and
 * label, and the loop then adds kRows rows. At 100 units each, forty rows make 4000 units of
 * content in a 500-unit window, so about five are visible at once.
 */
#include "Classes/CommonCore/TableView.h"

#include "App.h"

namespace Classes::CommonCore {

void TableView::init(const Params& p) {
    Component::init(p);
    appListener_ = app_.app.listen("onGameState", [](const engine::Event&) {});
    tableView = engine::newTableView(group.get(), {.left = 225, .top = 150, .width = 580, .height = 500});
    tableView->name = "commonCoreList";
    // Set before the first insertRow(), so the callback is in place however early a row is drawn.
    tableView->onRowRender([](engine::TableRow& row) {
        // One unit shorter than the 100-unit row, which leaves a thin strip uncovered at the
        // bottom.
        auto bar = engine::newRect(row.group.get(), 0, 0, 580, 99, engine::Color{0.164706f, 0.596078f, 0.862745f, 1});
        bar->anchorX = bar->anchorY = 0;
        auto edge = std::make_shared<engine::Polygon>(std::vector<engine::Point>{{0, 0}, {580, 0}}, false);
        edge->stroke = engine::Color{0, 0, 0, 1};
        edge->strokeWidth = 2;
        row.group->insert(edge);
        auto label = engine::newText(row.group.get(), "Math", "", 24, 20, 5);
        label->anchorX = label->anchorY = 0;
        label->align = engine::Text::Align::Left;
        label->name = "rowLabel";
    });
    for (int i = 0; i < kRows; ++i)
        tableView->insertRow({.rowHeight = 100,
                              .rowColor = {1, 1, 1, 1},
                              .overColor = {1, 0.5f, 0, 1},
                              .overAlpha = 0.2,
                              .lineColor = {0.5f, 0.5f, 0.5f, 1}});
}

}  // namespace Classes::CommonCore
