/*
 * Taps a table of rows with unequal heights and checks which row index its press listener
 * receives. From the view's top at 50 the rows start at 50, 150, 174 and 274, and the window ends
 * at 300.
 */
#include "engine/core/Engine.h"
#include "engine/ui/TableView.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TableRig {
    engine::Engine e{engine::EngineOptions{}};
    std::shared_ptr<engine::TableView> table;
    std::vector<size_t> presses;

    TableRig() {
        table = engine::newTableView(&e.stage(), {.left = 100, .top = 50, .width = 300, .height = 250});
        table->onRowPress([this](const engine::TableRow& row) { presses.push_back(row.index); });
        for (double h : {100.0, 24.0, 100.0, 100.0}) table->insertRow({.rowHeight = h});
    }
};

}  // namespace

TEST(TableView, APressNamesTheRowUnderTheFinger) {
    TableRig r;
    r.e.tap(200, 100);    // first row
    r.e.tap(200, 160);    // the short second row
    r.e.tap(200, 200);    // third
    r.e.tap(200, 310);    // below the view: nothing
    EXPECT_EQ(r.presses, (std::vector<size_t>{0, 1, 2}));
    EXPECT_EQ(r.table->pressedRow(), -1) << "released";

    // Scrolled to the foot, the same place is a later row.
    r.table->scrollTo(0, 10000);
    // The rows total 324 in a window of 250, so the scroll stops at 74 and the last row spans 200
    // to 300.
    r.presses.clear();
    r.e.tap(200, 280);
    EXPECT_EQ(r.presses, std::vector<size_t>{3});
}

TEST(TableView, APressThatRemovesTheListIsSafe) {
    TableRig r;
    // This listener replaces the rig's own; otherwise the press would be recorded twice. It drops
    // the rig's reference while the table is still delivering the press.
    r.table->onRowPress([&r](const engine::TableRow& row) {
        r.presses.push_back(row.index);
        r.table->removeSelf();
        r.table.reset();
    });
    r.e.tap(200, 100);
    EXPECT_EQ(r.presses, std::vector<size_t>{0});
    r.e.tap(200, 100);
    EXPECT_EQ(r.presses.size(), 1u);
}
