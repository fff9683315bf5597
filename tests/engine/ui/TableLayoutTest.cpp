/*
 * Checks the arithmetic that turns column widths, row heights and gaps into boxes, with no engine
 * or stage involved. One layout packs cells of differing sizes, and its uniform form must give the
 * same boxes as equal sizes written out. The list layout stacks rows of one height and also maps a
 * y back to a row.
 */
#include "engine/ui/TableLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(TableLayout, CellsArePackedFromTheCornerByTheirOwnSizes) {
    engine::TableLayout t(51.2, 194, {115.2, 115.2, 200}, {80, 60, 60});
    EXPECT_EQ(t.columns(), 3u);
    EXPECT_EQ(t.rows(), 3u);
    EXPECT_DOUBLE_EQ(t.width(), 430.4);
    EXPECT_DOUBLE_EQ(t.height(), 200);
    struct Case {
        size_t row, col;
        double x, y, w, h;
    };
    // Cell (1, 1) starts at 51.2 + 115.2 = 166.4 and 194 + 80 = 274. An index past the end gives a
    // box of zero size on that axis, placed at the table's far edge: 194 + 200 = 394.
    const Case cases[] = {
        {0, 0, 51.2, 194, 115.2, 80}, {1, 1, 166.4, 274, 115.2, 60},
        {2, 2, 281.6, 334, 200, 60},  {3, 0, 51.2, 394, 115.2, 0},  // past the last row
        {0, 5, 481.6, 194, 0, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        auto b = t.cell(c.row, c.col);
        EXPECT_NEAR(b.x, c.x, 1e-9);
        EXPECT_NEAR(b.y, c.y, 1e-9);
        EXPECT_NEAR(b.w, c.w, 1e-9);
        EXPECT_NEAR(b.h, c.h, 1e-9);
    }
    auto mid = t.cell(1, 1);
    EXPECT_NEAR(mid.centerX(), 224, 1e-9);
    EXPECT_NEAR(mid.centerY(), 304, 1e-9);
}

TEST(TableLayout, UniformGridMatchesTheExplicitOne) {
    auto u = engine::TableLayout::uniform(10, 20, 30, 8, 40, 2);
    engine::TableLayout e(10, 20, std::vector<double>(8, 30), {40, 40});
    for (size_t r = 0; r < 2; ++r)
        for (size_t c = 0; c < 8; ++c) {
            EXPECT_DOUBLE_EQ(u.cell(r, c).x, e.cell(r, c).x);
            EXPECT_DOUBLE_EQ(u.cell(r, c).y, e.cell(r, c).y);
        }
    EXPECT_DOUBLE_EQ(u.cell(1, 7).right(), 10 + 8 * 30);
    EXPECT_DOUBLE_EQ(u.cell(1, 7).bottom(), 100);
}

TEST(ListLayout, RowsStackWithGapsAndAYFindsItsRow) {
    engine::ListLayout list(51.2, 494, 921.6, 60, 10);
    EXPECT_DOUBLE_EQ(list.row(0).y, 494);
    EXPECT_DOUBLE_EQ(list.row(3).y, 494 + 3 * 70);
    EXPECT_DOUBLE_EQ(list.row(3).w, 921.6);
    EXPECT_DOUBLE_EQ(list.heightOf(0), 0);
    // Gaps count only between rows, so four rows have three.
    EXPECT_DOUBLE_EQ(list.heightOf(4), 4 * 60 + 3 * 10);
    // Row 0 covers 494 up to 554 and the gap lasts until 564. At 760 a fourth row would be hit,
    // but the list has only three.
    const std::pair<double, long> hits[] = {{493, -1}, {494, 0}, {553.9, 0}, {558, -1}, {564, 1}, {760, -1}};
    for (auto [y, row] : hits) EXPECT_EQ(list.rowAt(y, 3), row) << "y " << y;
}

}  // namespace
