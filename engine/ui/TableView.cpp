/*
 * Stacks rows down a vertically scrolling view and tints the one under the finger. insertRow()
 * places a row at the running content height, grows the scroll size and lets the render callback
 * draw into it. The touch listener finds the row, marks it through press() and tells the press
 * listener, then passes the event to handleTouch() for scrolling.
 */
#include "ui/TableView.h"

namespace engine {

TableView::TableView(const TableViewOptions& opt)
    : ScrollView({.left = opt.left,
                  .top = opt.top,
                  .width = opt.width,
                  .height = opt.height,
                  .scrollWidth = opt.width,
                  .scrollHeight = opt.height,
                  .horizontalScrollDisabled = true,
                  .maskFile = opt.maskFile}) {
    onTouch([this](const TouchEvent& e) {
        if (e.phase == TouchPhase::Began) {
            // The rows' y values are in the content's coordinates, so converting the touch allows
            // for the scroll offset.
            Point local = content().contentToLocal(e.x, e.y);
            long hit = -1;
            for (const auto& r : rows_)
                if (local.y >= r.group->y && local.y < r.group->y + r.options.rowHeight) hit = static_cast<long>(r.index);
            press(hit);
            if (hit >= 0 && pressListener_) {
                // The listener may rebuild the screen around the list: work on a copy.
                TableRow pressed = rows_[static_cast<size_t>(hit)];
                auto fn = pressListener_;
                fn(pressed);
            }
        } else if (e.phase != TouchPhase::Moved || dragging()) {
            press(-1);
        }
        bool handled = handleTouch(e);
        // dragging() turns true only inside handleTouch(), so this second check clears the mark on
        // the very move that starts the drag.
        if (e.phase == TouchPhase::Moved && dragging()) press(-1);
        return handled;
    });
}

// The returned reference points into rows_, so a later insertRow() can invalidate it.
TableRow& TableView::insertRow(const TableRowOptions& opt) {
    const double w = width();
    TableRow row;
    row.index = rows_.size();
    row.options = opt;
    row.group = newGroup(&content(), "tableRow" + std::to_string(row.index + 1));
    row.group->y = contentHeight_;
    row.background = newRect(row.group.get(), 0, 0, w, opt.rowHeight, opt.rowColor);
    row.background->anchorX = row.background->anchorY = 0;
    row.separator = std::make_shared<Polygon>(std::vector<Point>{{0, opt.rowHeight}, {w, opt.rowHeight}}, false);
    row.separator->stroke = opt.lineColor;
    row.separator->strokeWidth = 1;
    rows_.push_back(row);
    contentHeight_ += opt.rowHeight;
    // This also stops any coasting, through scrollTo().
    setScrollSize(w, contentHeight_);
    if (render_) render_(rows_.back());
    // The separator lies over whatever the row drew.
    rows_.back().group->insert(rows_.back().separator);
    return rows_.back();
}

// Gives the old row its colour and full alpha back before tinting the new one; -1 only clears. An
// index of 0 or more must be an existing row, as it is not checked.
void TableView::press(long index) {
    if (pressed_ == index) return;
    if (pressed_ >= 0 && pressed_ < static_cast<long>(rows_.size())) {
        auto& r = rows_[pressed_];
        r.background->fill = r.options.rowColor;
        r.background->alpha = 1;
    }
    pressed_ = index;
    if (pressed_ >= 0) {
        auto& r = rows_[pressed_];
        r.background->fill = r.options.overColor;
        r.background->alpha = r.options.overAlpha;
    }
}

std::shared_ptr<TableView> newTableView(Group* parent, const TableViewOptions& opt) {
    auto v = std::make_shared<TableView>(opt);
    if (parent) parent->insert(v);
    return v;
}

}  // namespace engine
