#pragma once
// A clipped window onto taller (or wider) content that the finger drags; rows, panels and
// buttons go into content(). Its top-left corner is its position.
#include "engine/display/Display.h"

#include <memory>
#include <optional>

namespace engine {

struct ScrollViewOptions {
    double left = 0, top = 0;
    double width = 0, height = 0;
    // Size of the scrolled content; 0 takes the view's own size (nothing to scroll that way).
    double scrollWidth = 0, scrollHeight = 0;
    bool horizontalScrollDisabled = false;
    bool verticalScrollDisabled = false;
    // With bounce the content follows the finger past its ends at half speed and snaps back
    // when the finger lifts; without it the content stops at its ends.
    bool isBounceEnabled = true;
    std::optional<Color> backgroundColor{};  // none: transparent, yet it still takes touches
};

class ScrollView : public Container {
public:
    explicit ScrollView(const ScrollViewOptions& opt);

    // The group that scrolls; content coordinates start at its top-left corner.
    Group& content() { return *content_; }
    const GroupPtr& contentGroup() const { return content_; }

    // How far the content is scrolled: 0 at the top (left), positive further down (right).
    Point scrollPosition() const { return {-content_->x, -content_->y}; }
    // Scrolls to a position, kept within the content.
    void scrollTo(double x, double y);
    void scrollToTop() { scrollTo(scrollPosition().x, 0); }
    void setScrollSize(double w, double h);
    double scrollWidth() const { return scrollW_; }
    double scrollHeight() const { return scrollH_; }
    // Largest scroll positions.
    double maxScrollX() const;
    double maxScrollY() const;
    bool dragging() const { return dragging_; }

    // Handles one touch phase; also installed as the view's touch listener.
    bool handleTouch(const TouchEvent& e);

private:
    double limit(double v, double max, bool bounce) const;

    ScrollViewOptions opt_;
    GroupPtr content_;
    std::shared_ptr<Rect> background_;
    double scrollW_, scrollH_;
    bool dragging_ = false;
    Point grabbedAt_{};  // scroll position when the touch began
};

// Makes a scroll view and inserts it into parent.
std::shared_ptr<ScrollView> newScrollView(Group* parent, const ScrollViewOptions& opt);

}  // namespace engine
