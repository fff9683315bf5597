/*
 * Keeps the display tree consistent and answers questions about position, visibility and names by
 * walking it. A group owns its children through shared pointers, while a child points back with a
 * plain parent_, so each change of membership must update both sides. Transforms, visibility and
 * alpha are worked out afresh on each call by climbing the parents, so nothing cached can go
 * stale. The factories at the end set an object up before they insert it.
 */
#include "display/Display.h"

#include "display/Affine.h"

#include <algorithm>

namespace engine {

// If the parent held the last reference, the object is destroyed before this returns, so the
// caller must not use it afterwards.
void DisplayObject::removeSelf() {
    if (parent_) parent_->remove(this);
}

Point DisplayObject::localToContent(double lx, double ly) const { return Affine::toContent(*this).apply(lx, ly); }

// An object or ancestor scaled to 0 has no inverse; Affine then yields all zeros and every stage
// point maps to (0, 0).
Point DisplayObject::contentToLocal(double cx, double cy) const {
    return Affine::toContent(*this).inverse().apply(cx, cy);
}

bool DisplayObject::visibleInTree() const {
    for (const DisplayObject* o = this; o; o = o->parent())
        if (!o->isVisible || o->alpha <= 0) return false;
    return true;
}

// Alphas multiply up the tree: 0.5 inside a group of 0.5 gives 0.25. isVisible plays no part here.
double DisplayObject::worldAlpha() const {
    double a = 1;
    for (const DisplayObject* o = this; o; o = o->parent()) a *= o->alpha;
    return a;
}

Group::~Group() {
    // Children held elsewhere outlive the group and would otherwise keep a dangling parent_.
    for (auto& c : children_) c->parent_ = nullptr;
}

// A child already in this group moves to the end.
void Group::insert(const DisplayPtr& child) { insertAt(children_.size(), child); }

void Group::insertAt(size_t index, const DisplayPtr& child) {
    if (!child || child.get() == this) return;
    DisplayPtr keep = child;  // removing from the old parent must not free it
    if (child->parent_) child->parent_->remove(child.get());
    child->parent_ = this;
    // Clamped only after the removal, which may have shortened this same list: insertAt(3, A) on
    // A, B, C first leaves B, C, so the index becomes 2 and the result is B, C, A.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
}

void Group::remove(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    // Holds the child until the list has closed up, so that its destructor, if this was the last
    // reference, runs after the erase.
    DisplayPtr keep = *it;
    keep->parent_ = nullptr;
    children_.erase(it);
}

void Group::removeAll() {
    // The list is moved out first, so children destroyed here leave a group that is already empty.
    auto old = std::move(children_);
    children_.clear();
    for (auto& c : old) c->parent_ = nullptr;
}

void Group::toFront(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    // Without this reference the erase could free the child before it is put back. parent_ stays
    // as it is, since the group does not change.
    DisplayPtr keep = *it;
    children_.erase(it);
    children_.push_back(keep);
}

void Group::toBack(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    DisplayPtr keep = *it;
    children_.erase(it);
    children_.insert(children_.begin(), keep);
}

// Returns the first match in list order, searching each child's subtree before its next sibling.
// The tree keeps ownership of the result.
DisplayObject* Group::find(const std::string& n) {
    if (name == n) return this;
    for (auto& c : children_) {
        if (c->name == n) return c.get();
        if (auto* g = dynamic_cast<Group*>(c.get()))
            if (auto* f = g->find(n)) return f;
    }
    return nullptr;
}

std::vector<DisplayObject*> Group::findAll(const std::string& n) {
    std::vector<DisplayObject*> out;
    // A std::function, because the lambda has to call itself by name.
    std::function<void(Group*)> walk = [&](Group* g) {
        for (auto& c : g->children_) {
            if (c->name == n) out.push_back(c.get());
            if (auto* cg = dynamic_cast<Group*>(c.get())) walk(cg);
        }
    };
    if (name == n) out.push_back(this);
    walk(this);
    return out;
}

double Polygon::width() const {
    // With no points minmax_element returns end(), which must not be dereferenced.
    if (points.empty()) return 0;
    auto [mn, mx] = std::minmax_element(points.begin(), points.end(), [](auto& p, auto& q) { return p.x < q.x; });
    // The extent, wherever the points lie: x from -10 to 30 gives 40. Stroke width is not counted.
    return mx->x - mn->x;
}

double Polygon::height() const {
    if (points.empty()) return 0;
    auto [mn, mx] = std::minmax_element(points.begin(), points.end(), [](auto& p, auto& q) { return p.y < q.y; });
    return mx->y - mn->y;
}

std::shared_ptr<Group> newGroup(Group* parent, const std::string& name) {
    auto g = std::make_shared<Group>();
    g->name = name;
    if (parent) parent->insert(g);
    return g;
}

// With a null parent the object joins no tree, and the returned pointer is its only owner.
template <class T>
static std::shared_ptr<T> place(Group* parent, std::shared_ptr<T> o, double x, double y) {
    o->x = x;
    o->y = y;
    if (parent) parent->insert(o);
    return o;
}

std::shared_ptr<Rect> newRect(Group* parent, double x, double y, double w, double h, Color fill, double radius) {
    auto r = std::make_shared<Rect>(w, h, radius);
    r->fill = fill;
    return place(parent, r, x, y);
}

std::shared_ptr<Circle> newCircle(Group* parent, double x, double y, double r, Color fill) {
    auto c = std::make_shared<Circle>(r);
    c->fill = fill;
    return place(parent, c, x, y);
}

std::shared_ptr<Image> newImage(Group* parent, const std::string& path, double x, double y, double w, double h) {
    return place(parent, std::make_shared<Image>(path, w, h), x, y);
}

std::shared_ptr<Image> newImageTopLeft(Group* parent, const std::string& path, double x, double y, double w, double h) {
    auto img = newImage(parent, path, x, y, w, h);
    img->anchorX = img->anchorY = 0;
    return img;
}

std::shared_ptr<Text> newText(Group* parent, const std::string& text, const std::string& font, double size,
                              double x, double y, Color fill) {
    auto t = std::make_shared<Text>(text, font, size);
    t->fill = fill;
    return place(parent, t, x, y);
}

}  // namespace engine
