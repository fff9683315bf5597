#pragma once
// Where the cells of a table or the rows of a list go: pure geometry, so a screen can lay
// out boxes and texts cell by cell and a test can check the places without drawing.
#include <cstddef>
#include <vector>

namespace engine {

// One cell's box in the coordinates of whatever it is laid out in.
struct CellBox {
    double x = 0, y = 0, w = 0, h = 0;
    double centerX() const { return x + w / 2; }
    double centerY() const { return y + h / 2; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
};

// A grid of columns and rows, each with its own width or height, packed from a corner.
class TableLayout {
public:
    TableLayout(double left, double top, std::vector<double> columnWidths, std::vector<double> rowHeights);
    // n columns of one width and m rows of one height.
    static TableLayout uniform(double left, double top, double columnWidth, size_t columns, double rowHeight,
                               size_t rows);

    size_t columns() const { return colX_.size(); }
    size_t rows() const { return rowY_.size(); }
    // The cell at a row and column; indices past the end give an empty box at the far edge.
    CellBox cell(size_t row, size_t column) const;
    double width() const { return width_; }
    double height() const { return height_; }

private:
    double left_, top_;
    std::vector<double> colW_, rowH_, colX_, rowY_;
    double width_ = 0, height_ = 0;
};

// Rows of one size stacked downwards with an optional gap between them.
class ListLayout {
public:
    ListLayout(double left, double top, double rowWidth, double rowHeight, double gap = 0)
        : left_(left), top_(top), w_(rowWidth), h_(rowHeight), gap_(gap) {}

    CellBox row(size_t index) const;
    // Height taken by n rows (no gap after the last).
    double heightOf(size_t n) const;
    // The row under a y, or -1 when the y falls above the first row, in a gap or nowhere.
    long rowAt(double y, size_t count) const;

private:
    double left_, top_, w_, h_, gap_;
};

}  // namespace engine
