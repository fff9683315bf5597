/*
 * Turns column widths, row heights and gaps into boxes: TableLayout sums its sizes once into start
 * offsets that cell() looks up, while ListLayout computes a row from its index and rowAt()
 * reverses that.
 */
#include "ui/TableLayout.h"

#include <cmath>

namespace engine {

TableLayout::TableLayout(double left, double top, std::vector<double> columnWidths, std::vector<double> rowHeights)
    : left_(left), top_(top), colW_(std::move(columnWidths)), rowH_(std::move(rowHeights)) {
    double at = left_;
    for (double w : colW_) {
        colX_.push_back(at);
        at += w;
    }
    width_ = at - left_;
    at = top_;
    for (double h : rowH_) {
        rowY_.push_back(at);
        at += h;
    }
    height_ = at - top_;
}

TableLayout TableLayout::uniform(double left, double top, double columnWidth, size_t columns, double rowHeight,
                                 size_t rows) {
    return TableLayout(left, top, std::vector<double>(columns, columnWidth), std::vector<double>(rows, rowHeight));
}

// Row and column are checked separately, so an index past one end keeps its real size in the other
// direction.
CellBox TableLayout::cell(size_t row, size_t column) const {
    CellBox b;
    b.x = column < colX_.size() ? colX_[column] : left_ + width_;
    b.w = column < colW_.size() ? colW_[column] : 0;
    b.y = row < rowY_.size() ? rowY_[row] : top_ + height_;
    b.h = row < rowH_.size() ? rowH_[row] : 0;
    return b;
}

CellBox ListLayout::row(size_t index) const {
    return {left_, top_ + static_cast<double>(index) * (h_ + gap_), w_, h_};
}

double ListLayout::heightOf(size_t n) const {
    // Without this check n - 1 would wrap around, as size_t is unsigned.
    if (n == 0) return 0;
    return static_cast<double>(n) * h_ + static_cast<double>(n - 1) * gap_;
}

long ListLayout::rowAt(double y, size_t count) const {
    double rel = y - top_;
    if (rel < 0 || h_ <= 0) return -1;
    double pitch = h_ + gap_;
    // With height 40 and gap 10, a y 95 below the top gives row 1 with 45 left over, which is in
    // the gap.
    auto i = static_cast<long>(std::floor(rel / pitch));
    if (i >= static_cast<long>(count)) return -1;
    if (rel - static_cast<double>(i) * pitch >= h_) return -1;  // in the gap below row i
    return i;
}

}  // namespace engine
