#include "ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Travel in stage units before a touch counts as a drag rather than a press.
constexpr double kDragThreshold = 6;
constexpr double kFrameMs = 1000.0 / 60.0;
// The finger's speed is read over its moves of this last stretch of time before release; a
// finger that rested longer than kStillMs before lifting throws nothing.
constexpr double kSampleWindowMs = 100;
constexpr double kStillMs = 50;
// Speeds (stage units per millisecond) below which a flick does not start, or coasting ends.
constexpr double kStartSpeed = 0.05, kStopSpeed = 0.01;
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
    if (!opt.maskFile.empty()) mask = Mask{opt.maskFile, opt.width / 2, opt.height / 2};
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
    stopCoasting();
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
            // A touch catches coasting content where it is.
            stopCoasting();
            samples_.clear();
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
            samples_.push_back({now_, scrollPosition()});
            while (samples_.size() > 2 && samples_.front().t < now_ - kSampleWindowMs) samples_.pop_front();
            notify("moved");
            notifyLimits();
            return true;
        }
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: {
            // Back within the ends after a drag's bounce. A press without a drag leaves the
            // content where it is, also where code has moved it past the ends.
            Point throwV{};
            if (dragging_) {
                throwV = releaseVelocity();
                Point p = scrollPosition();
                scrollTo(p.x, p.y);
            }
            dragging_ = false;
            samples_.clear();
            if (e.phase == TouchPhase::Ended && std::hypot(throwV.x, throwV.y) >= kStartSpeed) {
                // Thrown toward an end it already rests at: nothing to coast.
                Point p = scrollPosition();
                if ((throwV.y < 0 && p.y <= 0) || (throwV.y > 0 && p.y >= maxScrollY())) throwV.y = 0;
                if ((throwV.x < 0 && p.x <= 0) || (throwV.x > 0 && p.x >= maxScrollX())) throwV.x = 0;
                if (std::hypot(throwV.x, throwV.y) >= kStartSpeed) {
                    coasting_ = true;
                    velocity_ = throwV;
                    lastCoastMs_ = now_;
                }
            }
            notify("ended");
            return true;
        }
    }
    return false;
}

Point ScrollView::releaseVelocity() const {
    if (opt_.friction <= 0 || samples_.size() < 2) return {};
    const Sample& last = samples_.back();
    if (now_ - last.t > kStillMs) return {};
    // The oldest move within the window, measured from the last one.
    const Sample* first = nullptr;
    for (const auto& s : samples_)
        if (s.t >= last.t - kSampleWindowMs && s.t < last.t) {
            first = &s;
            break;
        }
    if (!first) return {};
    double dt = last.t - first->t;
    Point v{(last.pos.x - first->pos.x) / dt, (last.pos.y - first->pos.y) / dt};
    if (opt_.horizontalScrollDisabled) v.x = 0;
    if (opt_.verticalScrollDisabled) v.y = 0;
    return v;
}

void ScrollView::stopCoasting() {
    coasting_ = false;
    velocity_ = {};
}

void ScrollView::update(double nowMs) {
    now_ = nowMs;
    if (!coasting_) return;
    double dt = nowMs - lastCoastMs_;
    lastCoastMs_ = nowMs;
    if (dt <= 0) return;
    Point p = scrollPosition();
    double nx = std::clamp(p.x + velocity_.x * dt, 0.0, maxScrollX());
    double ny = std::clamp(p.y + velocity_.y * dt, 0.0, maxScrollY());
    content_->x = opt_.horizontalScrollDisabled ? 0 : -nx;
    content_->y = opt_.verticalScrollDisabled ? 0 : -ny;
    // The content stops dead at an end.
    if ((ny <= 0 && velocity_.y < 0) || (ny >= maxScrollY() && velocity_.y > 0)) velocity_.y = 0;
    if ((nx <= 0 && velocity_.x < 0) || (nx >= maxScrollX() && velocity_.x > 0)) velocity_.x = 0;
    double keep = std::pow(std::clamp(opt_.friction, 0.0, 1.0), dt / kFrameMs);
    velocity_.x *= keep;
    velocity_.y *= keep;
    notifyLimits();
    if (std::hypot(velocity_.x, velocity_.y) < kStopSpeed) stopCoasting();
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

std::shared_ptr<ScrollView> newScrollView(Group* parent, Timers& timers, const ScrollViewOptions& opt) {
    auto v = newScrollView(parent, opt);
    v->update(timers.now());
    std::weak_ptr<ScrollView> weak = v;
    auto handle = std::make_shared<TimerHandle>();
    *handle = timers.onFrame([weak, handle, &timers](double now) {
        if (auto view = weak.lock()) {
            view->update(now);
            return;
        }
        timers.cancel(*handle);
    });
    return v;
}

}  // namespace engine
