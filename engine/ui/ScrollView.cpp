#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Travel in stage units before a touch counts as a drag rather than a press.
constexpr double kDragThreshold = 6;
}  // namespace

ScrollView::ScrollView(const ScrollViewOptions& opt)
    : Container(opt.width, opt.height),
      opt_(opt),
      scrollW_(std::max(opt.scrollWidth, opt.width)),
      scrollH_(std::max(opt.scrollHeight, opt.height)) {
    x = opt.left;
    y = opt.top;
    anchorX = anchorY = 0;
    background_ = std::make_shared<Rect>(opt.width, opt.height);
    background_->anchorX = background_->anchorY = 0;
    background_->fill = opt.backgroundColor.value_or(Color{1, 1, 1, 0});
    if (!opt.backgroundColor) background_->alpha = 0;
    background_->isHitTestable = true;  // drags over empty parts of the view still scroll
    insert(background_);
    content_ = std::make_shared<Group>();
    content_->name = "scrollContent";
    insert(content_);
    onTouch([this](const TouchEvent& e) { return handleTouch(e); });
}

double ScrollView::maxScrollX() const { return std::max(0.0, scrollW_ - width()); }
double ScrollView::maxScrollY() const { return std::max(0.0, scrollH_ - height()); }

double ScrollView::limit(double v, double max, bool bounce) const {
    if (!bounce) return std::clamp(v, 0.0, max);
    // Past an end the content moves at half the finger's speed.
    if (v < 0) return v / 2;
    if (v > max) return max + (v - max) / 2;
    return v;
}

void ScrollView::scrollTo(double sx, double sy) {
    content_->x = opt_.horizontalScrollDisabled ? 0 : -std::clamp(sx, 0.0, maxScrollX());
    content_->y = opt_.verticalScrollDisabled ? 0 : -std::clamp(sy, 0.0, maxScrollY());
    Point p = scrollPosition();
    atTop_ = p.y <= 0;
    atBottom_ = p.y >= maxScrollY();
    atLeft_ = p.x <= 0;
    atRight_ = p.x >= maxScrollX();
}

void ScrollView::setScrollSize(double w, double h) {
    scrollW_ = std::max(w, width());
    scrollH_ = std::max(h, height());
    Point p = scrollPosition();
    scrollTo(p.x, p.y);
}

bool ScrollView::handleTouch(const TouchEvent& e) {
    switch (e.phase) {
        case TouchPhase::Began:
            grabbedAt_ = scrollPosition();
            dragging_ = false;
            notify("began");
            return true;
        case TouchPhase::Moved: {
            double dx = e.x - e.xStart, dy = e.y - e.yStart;
            if (!dragging_ && std::hypot(dx, dy) < kDragThreshold) return true;
            dragging_ = true;
            if (!opt_.horizontalScrollDisabled)
                content_->x = -limit(grabbedAt_.x - dx, maxScrollX(), opt_.isBounceEnabled);
            if (!opt_.verticalScrollDisabled)
                content_->y = -limit(grabbedAt_.y - dy, maxScrollY(), opt_.isBounceEnabled);
            notify("moved");
            notifyLimits();
            return true;
        }
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: {
            // Back within the ends after a drag's bounce. A press without a drag leaves the
            // content where it is, also where code has moved it past the ends.
            if (dragging_) {
                Point p = scrollPosition();
                scrollTo(p.x, p.y);
            }
            dragging_ = false;
            notify("ended");
            return true;
        }
    }
    return false;
}

void ScrollView::notify(const std::string& phase) {
    if (scrollListener_) scrollListener_(ScrollEvent{.phase = phase, .limitReached = false, .direction = {}});
}

void ScrollView::notifyLimits() {
    Point p = scrollPosition();
    auto check = [this](bool now, bool& was, const char* direction) {
        if (now && !was && scrollListener_) scrollListener_({.phase = "moved", .limitReached = true, .direction = direction});
        was = now;
    };
    if (!opt_.verticalScrollDisabled && maxScrollY() > 0) {
        check(p.y <= 0, atTop_, "top");
        check(p.y >= maxScrollY(), atBottom_, "bottom");
    }
    if (!opt_.horizontalScrollDisabled && maxScrollX() > 0) {
        check(p.x <= 0, atLeft_, "left");
        check(p.x >= maxScrollX(), atRight_, "right");
    }
}

std::shared_ptr<ScrollView> newScrollView(Group* parent, const ScrollViewOptions& opt) {
    auto v = std::make_shared<ScrollView>(opt);
    if (parent) parent->insert(v);
    return v;
}

}  // namespace engine
