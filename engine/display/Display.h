#pragma once
// The display tree: groups and the things drawn in them. Positions are stage units
// (1024 × 768); a child's transform is relative to its parent group.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static Color rgb(int r, int g, int b, float a = 1) { return {r / 255.f, g / 255.f, b / 255.f, a}; }
};

struct Point {
    double x = 0, y = 0;
};

class Group;
class DisplayObject;
using DisplayPtr = std::shared_ptr<DisplayObject>;

// Touch phases as the display objects receive them.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    TouchPhase phase;
    double x, y;            // stage position
    double xStart, yStart;  // where the touch began
    DisplayObject* target = nullptr;
};

// A listener returns true when it handled the touch, which stops it from reaching objects below.
using TouchListener = std::function<bool(const TouchEvent&)>;
using TapListener = std::function<bool(const TouchEvent&)>;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    enum class Kind { Group, Rect, Circle, Polygon, Line, Image, Text, Container };

    explicit DisplayObject(Kind k) : kind_(k) {}
    virtual ~DisplayObject() = default;
    Kind kind() const { return kind_; }

    std::string name;
    double x = 0, y = 0;
    double xScale = 1, yScale = 1;
    double rotation = 0;  // degrees, clockwise
    double alpha = 1;
    bool isVisible = true;
    double anchorX = 0.5, anchorY = 0.5;  // of the object's own box; groups ignore them
    bool isHitTestable = false;           // invisible objects still take touches when true

    Color fill{1, 1, 1, 1};
    std::optional<Color> stroke;
    double strokeWidth = 0;
    std::optional<Color> tint;  // multiplies images and text

    // Own box size in local units (0 for groups).
    virtual double width() const { return 0; }
    virtual double height() const { return 0; }

    Group* parent() const { return parent_; }
    void removeSelf();

    void onTap(TapListener fn) { tap_ = std::move(fn); }
    void onTouch(TouchListener fn) { touch_ = std::move(fn); }
    bool hasTouchListeners() const { return tap_ || touch_; }
    const TapListener& tapListener() const { return tap_; }
    const TouchListener& touchListener() const { return touch_; }
    void clearListeners() { tap_ = nullptr; touch_ = nullptr; }

    // Stage-space transform helpers.
    Point localToContent(double lx, double ly) const;
    Point contentToLocal(double cx, double cy) const;
    bool visibleInTree() const;
    double worldAlpha() const;

protected:
    friend class Group;
    Kind kind_;
    Group* parent_ = nullptr;
    TapListener tap_;
    TouchListener touch_;
};

// A picture whose alpha limits what a group draws: each pixel of the group's drawing is
// multiplied by the alpha of the mask's texel there, and outside the picture nothing of the
// group is drawn. The picture stands centred at (x, y) of the group's local units, at its own
// size times (xScale, yScale). It limits drawing only: touches reach the group as before.
struct Mask {
    std::string path;  // as an Image names its picture
    double x = 0, y = 0;
    double xScale = 1, yScale = 1;
};

class Group : public DisplayObject {
public:
    Group() : DisplayObject(Kind::Group) {}
    explicit Group(Kind k) : DisplayObject(k) {}
    ~Group() override;

    template <class T>
    std::shared_ptr<T> add(std::shared_ptr<T> child) {
        insert(child);
        return child;
    }
    void insert(const DisplayPtr& child);
    void insertAt(size_t index, const DisplayPtr& child);
    void remove(DisplayObject* child);
    void removeAll();
    void toFront(DisplayObject* child);
    void toBack(DisplayObject* child);

    const std::vector<DisplayPtr>& children() const { return children_; }
    size_t numChildren() const { return children_.size(); }

    // Depth-first search by name, this group included.
    DisplayObject* find(const std::string& name);
    std::vector<DisplayObject*> findAll(const std::string& name);

    // When set, what the group draws shows only through the mask; a mask picture that cannot
    // be found leaves the group unmasked.
    std::optional<Mask> mask;

private:
    std::vector<DisplayPtr> children_;
};
using GroupPtr = std::shared_ptr<Group>;

// A group that clips what it draws (and the touches it takes) to its own box.
class Container : public Group {
public:
    Container(double w, double h) : Group(Kind::Container), w_(w), h_(h) {}
    double width() const override { return w_; }
    double height() const override { return h_; }
    void setSize(double w, double h) { w_ = w; h_ = h; }

private:
    double w_, h_;
};

class Rect : public DisplayObject {
public:
    Rect(double w, double h, double cornerRadius = 0)
        : DisplayObject(Kind::Rect), w(w), h(h), cornerRadius(cornerRadius) {}
    double width() const override { return w; }
    double height() const override { return h; }
    double w, h, cornerRadius;
};

class Circle : public DisplayObject {
public:
    explicit Circle(double r) : DisplayObject(Kind::Circle), radius(r) {}
    double width() const override { return radius * 2; }
    double height() const override { return radius * 2; }
    double radius;
};

// A closed polygon (or an open line when Kind::Line) through points relative to its position.
class Polygon : public DisplayObject {
public:
    explicit Polygon(std::vector<Point> pts, bool closed = true)
        : DisplayObject(closed ? Kind::Polygon : Kind::Line), points(std::move(pts)) {}
    double width() const override;
    double height() const override;
    std::vector<Point> points;
};

class Image : public DisplayObject {
public:
    // path relative to the asset folder; w, h the size in stage units.
    Image(std::string path, double w, double h)
        : DisplayObject(Kind::Image), path(std::move(path)), w(w), h(h) {}
    double width() const override { return w; }
    double height() const override { return h; }
    std::string path;
    double w, h;
    // Sub-rectangle of the source picture in pixels (image sheets); empty for the whole picture.
    std::optional<std::array<int, 4>> frameRect;
};

class Text : public DisplayObject {
public:
    enum class Align { Left, Center, Right };
    Text(std::string text, std::string font, double size)
        : DisplayObject(Kind::Text), text(std::move(text)), font(std::move(font)), size(size) {
        fill = Color{0, 0, 0, 1};
    }
    // Measured by the renderer's font metrics when it last drew or measured the text.
    double width() const override { return measuredW; }
    double height() const override { return measuredH > 0 ? measuredH : size * 1.2; }
    std::string text;
    std::string font;
    double size;
    double wrapWidth = 0;  // 0: one line
    Align align = Align::Center;
    std::optional<Color> emboss;  // embossed text: a light copy offset down-right
    mutable double measuredW = 0, measuredH = 0;
};

// Factories that make and insert in one step, the way scenes build their layers.
std::shared_ptr<Group> newGroup(Group* parent, const std::string& name = "");
std::shared_ptr<Rect> newRect(Group* parent, double x, double y, double w, double h, Color fill, double radius = 0);
std::shared_ptr<Circle> newCircle(Group* parent, double x, double y, double r, Color fill);
std::shared_ptr<Image> newImage(Group* parent, const std::string& path, double x, double y, double w, double h);
// An image whose top-left corner, not its centre, stands at (x, y).
std::shared_ptr<Image> newImageTopLeft(Group* parent, const std::string& path, double x, double y, double w, double h);
std::shared_ptr<Text> newText(Group* parent, const std::string& text, const std::string& font, double size,
                              double x, double y, Color fill = Color{0, 0, 0, 1});

}  // namespace engine
