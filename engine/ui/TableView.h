#pragma once
// A vertical list of rows in a scroll view: each row has a background of the row colour
// (the pressed colour while a finger rests on it), a separator line under it, and whatever
// the row-render callback draws into its group.
#include "ui/ScrollView.h"

#include <functional>
#include <vector>

namespace engine {

struct TableViewOptions {
    double left = 0, top = 0, width = 0, height = 0;
    std::string maskFile{};  // as a scroll view's: centred on the window, it limits drawing only
};

struct TableRowOptions {
    double rowHeight = 40;
    bool isCategory = false;
    Color rowColor{1, 1, 1, 1};
    Color overColor{0.5f, 0.5f, 0.5f, 1};
    double overAlpha = 1;
    Color lineColor{0.5f, 0.5f, 0.5f, 1};
};

struct TableRow {
    size_t index = 0;  // from 0
    GroupPtr group;     // the row's own coordinates: (0, 0) is its top-left corner
    std::shared_ptr<Rect> background;
    std::shared_ptr<Polygon> separator;
    TableRowOptions options;
};

using RowRender = std::function<void(TableRow&)>;
// A finger has come down on a row (the press phase of the list).
using RowPress = std::function<void(const TableRow&)>;

class TableView : public ScrollView {
public:
    explicit TableView(const TableViewOptions& opt);

    void onRowRender(RowRender fn) { render_ = std::move(fn); }
    void onRowPress(RowPress fn) { pressListener_ = std::move(fn); }
    // Appends a row and draws it at once.
    TableRow& insertRow(const TableRowOptions& opt);
    size_t rowCount() const { return rows_.size(); }
    const TableRow& row(size_t i) const { return rows_[i]; }
    // The row a finger rests on, or -1.
    long pressedRow() const { return pressed_; }

private:
    void press(long index);
    RowRender render_;
    RowPress pressListener_;
    std::vector<TableRow> rows_;
    double contentHeight_ = 0;
    long pressed_ = -1;
};

std::shared_ptr<TableView> newTableView(Group* parent, const TableViewOptions& opt);

}  // namespace engine
