/*
 * Builds the map as soon as init() runs. startGame() makes a fresh scroll view, fills it with the
 * slices from top to bottom and only then inserts it into the group. Calling it again removes the
 * earlier view first, so maps do not pile up.
 */
#include "Classes/Rewards/LevelScrollView.h"

#include "App.h"

namespace Classes::Rewards {

std::string LevelScrollView::slicePath(int digit) {
    return "images/levelprogress/00" + std::to_string(digit) + "_map_slice.png";
}

void LevelScrollView::init(const Params& p) {
    Component::init(p);
    startGame();
}

void LevelScrollView::startGame() {
    app_.log("scroll fired");
    if (scroll_) scroll_->removeSelf();
    engine::ScrollViewOptions opt;
    opt.left = 0;
    opt.top = 0;
    opt.width = 1024;
    opt.height = 768;
    opt.scrollWidth = kSliceWidth;
    // Eight slices of 849 give a content height of 6792, seen through a window 768 high.
    opt.scrollHeight = kSliceHeight * kSlices;
    opt.friction = 0.5;
    opt.backgroundColor = engine::Color{0.16, 0.55, 0.85, 1};  // sea blue behind the slices
    opt.isBounceEnabled = false;
    // The map groups itself first, then goes into the parent group.
    scroll_ = engine::newScrollView(nullptr, app_.engine().timers(), opt);
    scroll_->name = "levelScrollView";
    for (int i = 1; i <= kSlices; ++i) {
        // Digits run against the position: i = 1 puts slice 8 at top 0, and i = 8 puts slice 1 at
        // top 5943.
        int digit = kSlices + 1 - i;
        double top = kSliceHeight * (i - 1);
        auto slice = engine::newImage(&scroll_->content(), slicePath(digit), 0, top, kSliceWidth, kSliceHeight);
        slice->anchorX = 0;
        slice->anchorY = 0;
        slice->name = "mapSlice" + std::to_string(digit);
    }
    group->insert(scroll_);
    group->isVisible = true;
    active_ = true;
}

// Besides hiding the group, this strips the scroll view's listeners; startGame() replaces that
// view with a new one.
void LevelScrollView::hide() {
    active_ = false;
    Component::hide();
    if (scroll_) scroll_->clearListeners();
}

}  // namespace Classes::Rewards
