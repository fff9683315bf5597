#pragma once
// A clipped window onto taller (or wider) content that the finger drags; rows, panels and
// buttons go into content(). Its top-left corner is its position. A view driven by the frame
// clock (made with the timers) coasts on after a flick, slowing by its friction, and stops at
// the content's ends.
#include "display/Display.h"
#include "time/Timers.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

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
    // A mask picture centred on the window at its own size: the view shows only through its
    // alpha. The window's own box clips either way, and touches are not limited by the mask;
    // a mask that is missing leaves the view unmasked.
    std::string maskFile{};
    // What is left of a flick's speed after each frame (1/60 s) of coasting; 0 stops the
    // content where the finger lets go.
    double friction = 0.972;
};

// What a scroll listener hears: the touch phase ("began", "moved", "ended") and, when a
// drag has just brought the content to one of its ends, which one ("top", "bottom", "left",
// "right"). An end is reported once until the content leaves it again.
struct ScrollEvent {
    std::string phase;
    bool limitReached = false;
    std::string direction;
};
using ScrollListener = std::function<void(const ScrollEvent&)>;

class ScrollView : public Container {
public:
    explicit ScrollView(const ScrollViewOptions& opt);

    // The group that scrolls; content coordinates start at its top-left corner.
    Group& content() { return *content_; }
    const GroupPtr& contentGroup() const { return content_; }

    // How far the content is scrolled: 0 at the top (left), positive further down (right).
    Point scrollPosition() const { return {-content_->x, -content_->y}; }
    // Scrolls to a position, kept within the content. Code that moves content() itself may
    // take it past the ends; a press leaves it there, and only a drag brings it back within.
    void scrollTo(double x, double y);
    void scrollToTop() { scrollTo(scrollPosition().x, 0); }
    void setScrollSize(double w, double h);
    double scrollWidth() const { return scrollW_; }
    double scrollHeight() const { return scrollH_; }
    // Largest scroll positions.
    double maxScrollX() const;
    double maxScrollY() const;
    bool dragging() const { return dragging_; }
    const ScrollViewOptions& options() const { return opt_; }
    void onScroll(ScrollListener fn) { scrollListener_ = std::move(fn); }

    // Handles one touch phase; also installed as the view's touch listener.
    bool handleTouch(const TouchEvent& e);
    // Moves the view to the clock's time: times the finger's moves and carries a flick on.
    void update(double nowMs);
    bool coasting() const { return coasting_; }
    // Speed of the coasting content in stage units per millisecond, in scroll directions.
    Point velocity() const { return velocity_; }

private:
    double limit(double v, double max, bool bounce) const;
    void notify(const std::string& phase);
    void notifyLimits();
    // The finger's speed over its last moves before release; zero when it had stopped.
    Point releaseVelocity() const;
    void stopCoasting();

    ScrollViewOptions opt_;
    GroupPtr content_;
    std::shared_ptr<Rect> background_;
    double scrollW_, scrollH_;
    bool dragging_ = false;
    Point grabbedAt_{};  // scroll position when the touch began
    ScrollListener scrollListener_;
    // The ends the content rests at now, so each is reported once per arrival.
    bool atTop_ = true, atBottom_ = false, atLeft_ = true, atRight_ = false;
    // Clock time of the last frame; touches between frames count at that time.
    double now_ = 0;
    struct Sample {
        double t;
        Point pos;
    };
    std::deque<Sample> samples_;  // scroll positions of the drag's recent moves
    bool coasting_ = false;
    Point velocity_{};
    double lastCoastMs_ = 0;
};

// Makes a scroll view and inserts it into parent. Without timers it never coasts.
std::shared_ptr<ScrollView> newScrollView(Group* parent, const ScrollViewOptions& opt);
// The same, driven by the timers' frames for as long as it exists, so that a flick coasts.
std::shared_ptr<ScrollView> newScrollView(Group* parent, Timers& timers, const ScrollViewOptions& opt);

}  // namespace engine
