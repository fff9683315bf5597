/*
 * Finds the objects under a point by walking the tree, then calls their listeners in that order. A
 * press records the start point that later phases report, and a live focus replaces the hit test
 * until the touch has ended. Taps take a separate path that does not consult the focus.
 */
#include "display/Touch.h"

#include <cmath>

namespace engine {

bool TouchDispatcher::contains(const DisplayObject& o, double x, double y) {
    double w = o.width(), h = o.height();
    if (w <= 0 || h <= 0) return false;
    // The tests below run in the object's local coordinates, where the anchor is the origin. A box
    // 100 wide with anchorX 0.5 spans -50 to 50, edges included.
    Point p = o.contentToLocal(x, y);
    if (o.kind() == DisplayObject::Kind::Circle) {
        double r = w / 2;
        double cx = (0.5 - o.anchorX) * w, cy = (0.5 - o.anchorY) * h;
        return std::hypot(p.x - cx, p.y - cy) <= r;
    }
    if (o.kind() == DisplayObject::Kind::Polygon || o.kind() == DisplayObject::Kind::Line) {
        // Points are relative to the position; test the bounding box of the points.
        auto& pts = static_cast<const Polygon&>(o).points;
        // Starting with min above max means that an empty point list contains nothing.
        double minx = 1e18, miny = 1e18, maxx = -1e18, maxy = -1e18;
        for (auto& q : pts) {
            minx = std::min(minx, q.x); maxx = std::max(maxx, q.x);
            miny = std::min(miny, q.y); maxy = std::max(maxy, q.y);
        }
        return p.x >= minx && p.x <= maxx && p.y >= miny && p.y <= maxy;
    }
    double left = -o.anchorX * w, top = -o.anchorY * h;
    return p.x >= left && p.x <= left + w && p.y >= top && p.y <= top + h;
}

// Children are walked last to first and a group is added after them, which puts the topmost first.
// anyChildHit reports a hit even on an object without listeners, so a plain picture can still
// trigger the listener of its group.
static void collect(DisplayObject* o, double x, double y, std::vector<DisplayObject*>& out, bool& anyChildHit) {
    anyChildHit = false;
    bool shown = o->isVisible && o->alpha > 0;
    // Skips the whole subtree of a hidden group, unless the group is marked hit-testable.
    if (!shown && !o->isHitTestable) return;
    if (auto* g = dynamic_cast<Group*>(o)) {
        // A container also limits its children: a point outside its bounds reaches none of them.
        if (g->kind() == DisplayObject::Kind::Container && !TouchDispatcher::contains(*g, x, y)) return;
        auto kids = g->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            bool hit = false;
            collect(it->get(), x, y, out, hit);
            if (hit) anyChildHit = true;
        }
        // A group is hit only through a child, so the gaps between its children do not count.
        if (anyChildHit && g->hasTouchListeners()) out.push_back(g);
        return;
    }
    if (TouchDispatcher::contains(*o, x, y)) {
        anyChildHit = true;
        if (o->hasTouchListeners()) out.push_back(o);
    }
}

std::vector<DisplayObject*> TouchDispatcher::hitTest(double x, double y) const {
    std::vector<DisplayObject*> out;
    bool hit = false;
    collect(root_, x, y, out, hit);
    return out;
}

void TouchDispatcher::setFocus(DisplayObject* obj) {
    // The focus is held weakly: once the object is destroyed, touches go back to hit testing.
    if (obj) focus_ = obj->weak_from_this();
    else focus_.reset();
}

void TouchDispatcher::deliver(TouchPhase phase, double x, double y) {
    TouchEvent ev{phase, x, y, xStart_, yStart_, nullptr};
    // The focused object gets the phase wherever the point is, and nothing else does, even if it
    // has no touch listener.
    if (auto f = focus_.lock()) {
        ev.target = f.get();
        if (f->touchListener()) {
            // Called through a copy, so the listener may replace or remove itself while it runs.
            auto fn = f->touchListener();
            fn(ev);
        }
        return;
    }
    // Hold the hit objects alive while listeners run: a listener may remove them.
    std::vector<DisplayPtr> hits;
    for (auto* o : hitTest(x, y)) hits.push_back(o->shared_from_this());
    for (auto& o : hits) {
        if (!o->touchListener()) continue;
        ev.target = o.get();
        auto fn = o->touchListener();
        if (fn(ev)) break;
        // A listener that has just taken focus keeps this phase from the objects beneath, even if
        // it returned false.
        if (focus_.lock()) break;
    }
}

void TouchDispatcher::began(double x, double y) {
    xStart_ = x;
    yStart_ = y;
    deliver(TouchPhase::Began, x, y);
}

void TouchDispatcher::moved(double x, double y) { deliver(TouchPhase::Moved, x, y); }

void TouchDispatcher::ended(double x, double y) {
    deliver(TouchPhase::Ended, x, y);
    // Cleared only after delivery, so that the focused object still receives the end of its touch.
    focus_.reset();
}

void TouchDispatcher::tap(double x, double y) {
    TouchEvent ev{TouchPhase::Ended, x, y, x, y, nullptr};
    std::vector<DisplayPtr> hits;
    for (auto* o : hitTest(x, y)) hits.push_back(o->shared_from_this());
    for (auto& o : hits) {
        if (!o->tapListener()) continue;
        ev.target = o.get();
        auto fn = o->tapListener();
        if (fn(ev)) break;
    }
}

}  // namespace engine
