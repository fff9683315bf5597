/*
 * Lays pictures side by side in one strip and moves the strip, not the pictures. While the finger
 * is down, touch() sets the strip's place directly; after release a tap is settled at once, while
 * a longer drag is left to frame(), which coasts and then snaps. frame() also measures the drag
 * speed and notes which item lies in the middle band, so the two methods share the tracking flag,
 * the clock values and the speed.
 */
#include "quindarvelAssets/firstPageAssets/slideView.h"

#include <cmath>

namespace quindarvelAssets::firstPageAssets {

SlideView::SlideView(engine::Engine& engine, engine::Group* parent, const SlideOptions& opt, double W, double H)
    : engine_(engine), W_(W), border_(opt.border) {
    strip_ = engine::newGroup(parent, "slideStrip");
    for (size_t i = 0; i < opt.tabObjects.size(); ++i) {
        auto item = engine::newGroup(strip_.get(), "slide" + std::to_string(i + 1));
        auto img = engine::newImage(item.get(), opt.tabObjects[i], W / 2 + opt.xOffSet * i, H / 2, opt.width,
                                    opt.height);
        img->name = opt.tabObjects[i];
        items_.push_back(item);
    }
    // Three slides 832 wide and 832 apart give 832 * 2 + 832 = 2496, and at W = 1024 leftLimit_
    // becomes 2496 - 512 + 416 = 2400. Empty is split off because size() - 1 would wrap round on
    // an unsigned 0.
    double content = opt.tabObjects.empty() ? 0 : opt.xOffSet * (opt.tabObjects.size() - 1) + opt.width;
    leftLimit_ = content - W / 2 + opt.width / 2;
    strip_->isHitTestable = true;
    strip_->onTouch([this](const engine::TouchEvent& e) { return touch(e); });
    frame_ = engine_.timers().onFrame([this](double now) { frame(now); }, this);
    snapToCentre(650 - strip_->x);
}

SlideView::~SlideView() {
    // The frame callback holds a plain this, so it must not outlive the object.
    engine_.timers().cancelOwner(this);
    engine_.transitions().cancelOwner(this);
}

void SlideView::centerManual(int i) {
    if (i < 1 || i > static_cast<int>(items_.size())) return;
    // This x is measured inside the strip: at W = 1024 and a step of 832, picture 2 sits at 1344,
    // so the strip goes to 512 - 1344 = -832.
    double itemX = items_[i - 1]->children().front()->x;
    engine_.transitions().to(strip_, {.x = W_ / 2 - itemX}, {.time = 100});
}

// target is a place inside the strip, not on the screen. Without one the current item is centred;
// while current_ is still 0, only the pull back to the limits can run.
void SlideView::snapToCentre(std::optional<double> target) {
    double delay = 0;
    if (strip_->x > rightLimit_ || strip_->x < -leftLimit_) {
        double to = strip_->x > rightLimit_ ? rightLimit_ : -leftLimit_;
        tween2_ = engine_.transitions().to(strip_, {.x = to}, {.time = 100, .owner = this});
        // The centring waits until the pull back is over, so two transitions do not drive x at
        // once.
        delay = 100;
    }
    std::optional<double> to;
    if (target) to = W_ / 2 - *target;
    else if (current_ > 0) to = W_ / 2 - items_[current_ - 1]->children().front()->x;
    if (to) tween_ = engine_.transitions().to(strip_, {.x = *to}, {.time = 100, .delay = delay, .owner = this});
}

bool SlideView::touch(const engine::TouchEvent& e) {
    using P = engine::TouchPhase;
    if (e.phase == P::Began && !isFocus_) {
        // A snap still running would fight the finger over the strip's x.
        engine_.transitions().cancel(tween_);
        engine_.transitions().cancel(tween2_);
        // Keeps the strip under the same point of the finger: strip at 40 and press at 100 give
        // -60, so a move to 130 puts the strip at 70.
        posX_ = strip_->x - e.x;
        startX_ = e.x;
        dragClock_ = 0;
        tracking_ = isFocus_ = true;
        engine_.touches().setFocus(strip_.get());
    } else if (e.phase == P::Moved && isFocus_) {
        strip_->x = posX_ + e.x;
    } else if ((e.phase == P::Ended || e.phase == P::Cancelled) && isFocus_) {
        firstTouch_ = true;
        isFocus_ = false;
        engine_.touches().setFocus(nullptr);
        // More than 10 units of travel counts as a fling: clearing tracking_ lets frame() coast,
        // with its clock started at the release.
        if (std::abs(e.x - startX_) > 10) {
            tracking_ = false;
            lastTime_ = engine_.clock().nowMs();
        } else {
            engine_.transitions().cancel(tween_);
            engine_.transitions().cancel(tween2_);
            if (startX_ > 200 && startX_ < 500)
                click_ = true;
            else
                snapToCentre(e.x - strip_->x);
        }
    }
    return true;
}

void SlideView::frame(double now) {
    // Until a first touch has ended nothing below runs, and current_ stays 0.
    if (!firstTouch_ || !strip_->parent()) return;
    if (tracking_) {
        double dt = now - dragClock_;
        dragClock_ = now;
        // A frame time of 0 (or less) would make the speed infinite.
        if (prevX_ && dt > 0) xSpeed_ = (strip_->x - *prevX_) / dt;
        prevX_ = strip_->x;
    } else if (xSpeed_) {
        // Each frame keeps 90% of the speed inside the limits and 50% beyond them. Inside, a speed
        // of 1 falls below the 0.2 stop mark on the 16th frame.
        double friction = (strip_->x > rightLimit_ || strip_->x < -leftLimit_) ? 0.5 : 0.9;
        double dt = std::max(0.0, now - lastTime_);
        lastTime_ = now;
        *xSpeed_ *= friction;
        strip_->x = std::floor(strip_->x + *xSpeed_ * dt);
        if (std::abs(*xSpeed_) < 0.2) {
            xSpeed_.reset();
            snapToCentre();
            return;
        }
    }
    for (size_t i = 0; i < items_.size(); ++i) {
        auto& img = *items_[i]->children().front();
        double cx = img.localToContent(0, 0).x;
        // If the bands of two items overlap, the later item wins. toFront reorders the strip's
        // children, not items_, so the index stays right.
        if (cx > W_ / 2 - border_ && cx < W_ / 2 + border_) {
            current_ = static_cast<int>(i) + 1;
            strip_->toFront(items_[i].get());
        }
    }
    click_ = false;
}

void SlideView::removeMe() {
    engine_.timers().cancelOwner(this);
    engine_.transitions().cancelOwner(this);
    strip_->clearListeners();
    strip_->removeAll();
    strip_->removeSelf();
}

}  // namespace quindarvelAssets::firstPageAssets
