#include "engine/display/Painter.h"

#include "engine/display/Affine.h"
#include "engine/display/FontCache.h"
#include "engine/display/Geometry.h"
#include "engine/display/ImageCache.h"
#include "engine/display/Raster.h"
#include "engine/display/StretchCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace engine {

namespace {

constexpr uint64_t kTextMaxAgeFrames = 300;
constexpr uint64_t kEvictEveryFrames = 30;
// Room for every size a breathing button takes (a few dozen copies of a few hundred KB).
constexpr size_t kStretchBudgetBytes = 12u << 20;

// The libraries stay initialised for the life of the process: several painters (and tests
// with many engines) come and go, and closing FreeType under a live font would be fatal.
void initLibraries() {
    static std::once_flag once;
    std::call_once(once, [] {
        TTF_Init();
        IMG_Init(IMG_INIT_PNG);
    });
}

Uint8 channel(double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

SDL_Color rgba(const Color& c, double alpha, const std::optional<Color>& tint = std::nullopt) {
    Color t = tint.value_or(Color{1, 1, 1, 1});
    return {channel(c.r * t.r), channel(c.g * t.g), channel(c.b * t.b), channel(c.a * t.a * alpha)};
}

// How many pixels one local unit covers at most (for choosing circle segments).
double pixelsPerUnit(const Affine& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

struct Box {
    double x0, y0, x1, y1;
};

Box boxOf(const DisplayObject& o) {
    double w = o.width(), h = o.height();
    double x0 = -o.anchorX * w, y0 = -o.anchorY * h;
    return {x0, y0, x0 + w, y0 + h};
}

// Vertices and indices sent to the renderer in one call.
class Mesh {
public:
    void clear() {
        vertices_.clear();
        indices_.clear();
    }
    int vertex(const Affine& m, const Point& p, SDL_Color c, float u = 0, float v = 0) {
        Point q = m.apply(p.x, p.y);
        vertices_.push_back({{static_cast<float>(q.x), static_cast<float>(q.y)}, c, {u, v}});
        return static_cast<int>(vertices_.size()) - 1;
    }
    // A convex outline as a fan around its centre.
    void fan(const Affine& m, const geometry::Outline& outline, SDL_Color c) {
        if (outline.size() < 3) return;
        Point centre{0, 0};
        for (const Point& p : outline) centre.x += p.x, centre.y += p.y;
        centre.x /= outline.size(), centre.y /= outline.size();
        int mid = vertex(m, centre, c);
        int first = static_cast<int>(vertices_.size());
        for (const Point& p : outline) vertex(m, p, c);
        int n = static_cast<int>(outline.size());
        for (int i = 0; i < n; ++i) indices_.insert(indices_.end(), {mid, first + i, first + (i + 1) % n});
    }
    void polygon(const Affine& m, const geometry::Outline& pts, SDL_Color c) {
        std::vector<int> tris = geometry::triangulate(pts);
        if (tris.empty()) return;
        int first = static_cast<int>(vertices_.size());
        for (const Point& p : pts) vertex(m, p, c);
        for (int i : tris) indices_.push_back(first + i);
    }
    // Triangles given as three points each.
    void triangles(const Affine& m, const std::vector<Point>& pts, SDL_Color c) {
        for (const Point& p : pts) indices_.push_back(vertex(m, p, c));
    }
    void quad(const Affine& m, const Box& b, SDL_Color c, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
        int i0 = vertex(m, {b.x0, b.y0}, c, u0, v0);
        int i1 = vertex(m, {b.x1, b.y0}, c, u1, v0);
        int i2 = vertex(m, {b.x1, b.y1}, c, u1, v1);
        int i3 = vertex(m, {b.x0, b.y1}, c, u0, v1);
        indices_.insert(indices_.end(), {i0, i1, i2, i0, i2, i3});
    }
    void draw(SDL_Renderer* r, SDL_Texture* texture = nullptr) {
        if (!indices_.empty()) {
            SDL_RenderGeometry(r, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                               static_cast<int>(indices_.size()));
            ++calls;
        }
        clear();
    }
    int calls = 0;  // geometry calls made, for the frame's counts

private:
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

// Upright, unflipped pictures are copied as rectangles: far cheaper than triangles in the
// software renderer, and the same pixels.
bool blit(SDL_Renderer* r, SDL_Texture* texture, const Affine& m, const Box& b, SDL_Color c, const SDL_Rect* src,
          bool opaque = false) {
    if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return false;
    Point p0 = m.apply(b.x0, b.y0), p1 = m.apply(b.x1, b.y1);
    SDL_FRect dst{static_cast<float>(p0.x), static_cast<float>(p0.y), static_cast<float>(p1.x - p0.x),
                  static_cast<float>(p1.y - p0.y)};
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_SetTextureBlendMode(texture, opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(r, texture, src, &dst);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

// The pixels a leaf can touch: its box (the points of a polygon), widened by its stroke, the
// emboss and the spill of filtering, through its transform.
SDL_Rect pixelBox(const DisplayObject& o, const Affine& m, const FontCache::Rendered* text, double sx) {
    Box b{0, 0, 0, 0};
    double margin = 0;
    if (o.kind() == DisplayObject::Kind::Polygon || o.kind() == DisplayObject::Kind::Line) {
        const auto& pts = static_cast<const Polygon&>(o).points;
        if (!pts.empty()) b = {pts[0].x, pts[0].y, pts[0].x, pts[0].y};
        for (const Point& q : pts) b = {std::min(b.x0, q.x), std::min(b.y0, q.y), std::max(b.x1, q.x), std::max(b.y1, q.y)};
        margin = std::max(o.strokeWidth, 1.0) * 2;
    } else {
        b = boxOf(o);
        if (o.stroke && o.strokeWidth > 0) margin = o.strokeWidth * 2;
        if (text) {
            b.x1 = std::max(b.x1, b.x0 + (text->offsetX + text->width) / sx);
            if (static_cast<const Text&>(o).emboss) margin = 1;
        }
    }
    b = {b.x0 - margin, b.y0 - margin, b.x1 + margin, b.y1 + margin};
    double minx = 1e300, miny = 1e300, maxx = -1e300, maxy = -1e300;
    for (Point corner : {Point{b.x0, b.y0}, Point{b.x1, b.y0}, Point{b.x1, b.y1}, Point{b.x0, b.y1}}) {
        Point q = m.apply(corner.x, corner.y);
        minx = std::min(minx, q.x), maxx = std::max(maxx, q.x);
        miny = std::min(miny, q.y), maxy = std::max(maxy, q.y);
    }
    constexpr double kSpill = 2;
    auto lo = [](double v) { return static_cast<int>(std::clamp(std::floor(v - kSpill), -1e6, 1e6)); };
    auto hi = [](double v) { return static_cast<int>(std::clamp(std::ceil(v + kSpill), -1e6, 1e6)); };
    SDL_Rect r{lo(minx), lo(miny), 0, 0};
    r.w = hi(maxx) - r.x;
    r.h = hi(maxy) - r.y;
    return r;
}

// FNV-1a over everything that decides a leaf's pixels.
class Digest {
public:
    template <class T>
    void add(const T& v) {
        bytes(&v, sizeof v);
    }
    void add(const std::string& s) {
        add(s.size());
        bytes(s.data(), s.size());
    }
    void add(const Color& c) {
        add(c.r), add(c.g), add(c.b), add(c.a);
    }
    void add(const std::optional<Color>& c) {
        add(c.has_value());
        if (c) add(*c);
    }
    uint64_t value() const { return h_; }

private:
    void bytes(const void* p, size_t n) {
        for (size_t i = 0; i < n; ++i) h_ = (h_ ^ static_cast<const unsigned char*>(p)[i]) * 1099511628211ull;
    }
    uint64_t h_ = 1469598103934665603ull;
};

uint64_t digestOf(const DisplayObject& o, const Affine& m, double alpha, const std::optional<SDL_Rect>& clip) {
    Digest d;
    d.add(o.kind());
    d.add(m.a), d.add(m.b), d.add(m.c), d.add(m.d), d.add(m.tx), d.add(m.ty);
    d.add(alpha);
    d.add(o.anchorX), d.add(o.anchorY);
    d.add(o.fill), d.add(o.stroke), d.add(o.strokeWidth), d.add(o.tint);
    d.add(clip.has_value());
    if (clip) d.add(clip->x), d.add(clip->y), d.add(clip->w), d.add(clip->h);
    switch (o.kind()) {
        case DisplayObject::Kind::Rect: {
            const auto& r = static_cast<const Rect&>(o);
            d.add(r.w), d.add(r.h), d.add(r.cornerRadius);
            break;
        }
        case DisplayObject::Kind::Circle: d.add(static_cast<const Circle&>(o).radius); break;
        case DisplayObject::Kind::Polygon:
        case DisplayObject::Kind::Line:
            for (const Point& q : static_cast<const Polygon&>(o).points) d.add(q.x), d.add(q.y);
            break;
        case DisplayObject::Kind::Image: {
            const auto& img = static_cast<const Image&>(o);
            d.add(img.path), d.add(img.w), d.add(img.h);
            d.add(img.frameRect.has_value());
            if (img.frameRect) d.add(*img.frameRect);
            break;
        }
        case DisplayObject::Kind::Text: {
            const auto& t = static_cast<const Text&>(o);
            d.add(t.text), d.add(t.font), d.add(t.size), d.add(t.wrapWidth), d.add(t.align), d.add(t.emboss);
            d.add(t.measuredW), d.add(t.measuredH);
            break;
        }
        default: break;
    }
    return d.value();
}

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

long area(const SDL_Rect& r) { return long(r.w) * long(r.h); }

}  // namespace

SDL_Rect containerBox(const Container& c, const Affine& m);

struct Painter::Impl {
    Impl(SDL_Renderer* r, Logger& log, std::filesystem::path assetDir,
         std::map<std::string, std::filesystem::path> fontFiles)
        : renderer(r), images(r, log, assetDir), fonts(r, log, assetDir, std::move(fontFiles)) {}

    SDL_Renderer* renderer;
    ImageCache images;
    StretchCache stretches{kStretchBudgetBytes};
    FontCache fonts;
    double sx = 1, sy = 1;
    uint64_t frame = 0;
    std::optional<SDL_Rect> clip;
    Mesh mesh;

    // One drawn leaf of the tree as a frame saw it: where it lands and a digest of how it looks.
    struct Item {
        const DisplayObject* object;
        uint64_t digest;
        SDL_Rect box;
        // A stretched rectangle copy: the software renderer samples it differently when a
        // region's edge cuts it, so regions take such copies whole.
        bool stretched;
        bool operator==(const Item& o) const {
            return object == o.object && digest == o.digest && box.x == o.box.x && box.y == o.box.y &&
                   box.w == o.box.w && box.h == o.box.h;
        }
    };
    std::vector<Item> items, previous;
    std::unordered_map<const DisplayObject*, size_t> previousIndex;
    bool invalid = true;
    double drawnSx = 0, drawnSy = 0;
    int outW = 0, outH = 0;
    std::optional<SDL_Rect> cull;  // the region being redrawn: leaves wholly outside it are skipped
    std::function<SDL_Surface*()> softwareTarget;
    SDL_Surface* surface = nullptr;  // this frame's software target, when pictures can go straight into it

    SDL_Surface* drawableSurface();
    bool rasterRun(const std::vector<DisplayPtr>& kids, size_t from, size_t to, const Affine& m, double alpha,
                   const ImageCache::Entry& e);

    void collect(DisplayObject& o, const Affine& parent, double parentAlpha);
    bool damage(std::vector<SDL_Rect>& regions);
    bool isStretchedCopy(const DisplayObject& o, const Affine& m);
    void paint(Group& root, const Affine& base, double baseAlpha, const SDL_Rect* region);
    bool culled(const DisplayObject& o, const Affine& m);
    std::optional<SDL_Rect> containerClip(const Container& c, const Affine& m) const;

    void walk(DisplayObject& o, const Affine& parent, double parentAlpha);
    void drawChildren(Group& g, const Affine& m, double alpha);
    int copies = 0;
    bool copy(SDL_Texture* texture, const Affine& m, const Box& b, SDL_Color c, const SDL_Rect* src,
              bool opaque = false) {
        if (!blit(renderer, texture, m, b, c, src, opaque)) return false;
        ++copies;
        return true;
    }

    void drawImageRun(const std::vector<DisplayPtr>& kids, size_t from, size_t to, const Affine& m, double alpha);
    void drawContainer(Container& c, const Affine& m, double alpha);
    void drawRect(const Rect& r, const Affine& m, double alpha);
    void drawCircle(const Circle& c, const Affine& m, double alpha);
    void drawPolygon(const Polygon& p, const Affine& m, double alpha);
    void drawImage(const Image& img, const Affine& m, double alpha);
    bool stretchedBlend(const ImageCache::Entry& e, const Affine& m, const Box& b, SDL_Color c, const SDL_Rect& src);
    void drawPlaceholder(const Box& b, const Affine& m, double alpha);
    void drawText(Text& t, const Affine& m, double alpha);
    const FontCache::Rendered* layout(const Text& t);
    void fillAndStroke(const DisplayObject& o, const geometry::Outline& outline, bool convex, const Affine& m,
                       double alpha);
};

void Painter::Impl::walk(DisplayObject& o, const Affine& parent, double parentAlpha) {
    if (!o.isVisible || o.alpha <= 0) return;
    const double alpha = parentAlpha * o.alpha;
    const Affine m = parent * Affine::of(o);
    if (cull && o.kind() != DisplayObject::Kind::Group && o.kind() != DisplayObject::Kind::Container && culled(o, m))
        return;
    switch (o.kind()) {
        case DisplayObject::Kind::Group: drawChildren(static_cast<Group&>(o), m, alpha); break;
        case DisplayObject::Kind::Container: drawContainer(static_cast<Container&>(o), m, alpha); break;
        case DisplayObject::Kind::Rect: drawRect(static_cast<Rect&>(o), m, alpha); break;
        case DisplayObject::Kind::Circle: drawCircle(static_cast<Circle&>(o), m, alpha); break;
        case DisplayObject::Kind::Polygon:
        case DisplayObject::Kind::Line: drawPolygon(static_cast<Polygon&>(o), m, alpha); break;
        case DisplayObject::Kind::Image: drawImage(static_cast<Image&>(o), m, alpha); break;
        case DisplayObject::Kind::Text: drawText(static_cast<Text&>(o), m, alpha); break;
    }
}

// Siblings from..to that are plain pictures of one file: their quads go in one batch.
static size_t imageRunEnd(const std::vector<DisplayPtr>& kids, size_t from) {
    if (kids[from]->kind() != DisplayObject::Kind::Image) return from + 1;
    const std::string& path = static_cast<const Image&>(*kids[from]).path;
    size_t to = from + 1;
    while (to < kids.size() && kids[to]->kind() == DisplayObject::Kind::Image &&
           static_cast<const Image&>(*kids[to]).path == path)
        ++to;
    return to;
}

void Painter::Impl::drawChildren(Group& g, const Affine& m, double alpha) {
    const std::vector<DisplayPtr>& kids = g.children();
    for (size_t i = 0; i < kids.size();) {
        const size_t run = imageRunEnd(kids, i);
        if (run - i >= 2) {
            drawImageRun(kids, i, run, m, alpha);
        } else {
            walk(*kids[i], m, alpha);
        }
        i = run;
    }
}

void Painter::Impl::drawImageRun(const std::vector<DisplayPtr>& kids, size_t from, size_t to, const Affine& m,
                                 double alpha) {
    const auto& first = static_cast<const Image&>(*kids[from]);
    const ImageCache::Entry* e = images.get(first.path, std::max(sx, sy) >= 2);
    if (!e) {
        for (size_t i = from; i < to; ++i) walk(*kids[i], m, alpha);
        return;
    }
    if (surface && rasterRun(kids, from, to, m, alpha, *e)) return;
    for (size_t i = from; i < to; ++i) {
        const auto& img = static_cast<const Image&>(*kids[i]);
        if (!img.isVisible || img.alpha <= 0) continue;
        const Affine mm = m * Affine::of(img);
        if (cull && culled(img, mm)) continue;
        double fx = 0, fy = 0, fw = e->width, fh = e->height;
        if (img.frameRect) {
            auto [x, y, w, h] = *img.frameRect;
            fx = std::clamp(x * e->density, 0.0, fw);
            fy = std::clamp(y * e->density, 0.0, fh);
            fw = std::clamp(w * e->density, 0.0, e->width - fx);
            fh = std::clamp(h * e->density, 0.0, e->height - fy);
        }
        const float u0 = static_cast<float>(fx / e->width), v0 = static_cast<float>(fy / e->height);
        const float u1 = static_cast<float>((fx + fw) / e->width), v1 = static_cast<float>((fy + fh) / e->height);
        mesh.quad(mm, boxOf(img), rgba(Color{1, 1, 1, 1}, alpha * img.alpha, img.tint), u0, v0, u1, v1);
    }
    mesh.draw(renderer, e->texture);
}

// The run drawn into the target's pixels, as the renderer would draw its quads: each pixel
// whose centre falls inside a piece takes the nearest texel, tinted and blended over.
bool Painter::Impl::rasterRun(const std::vector<DisplayPtr>& kids, size_t from, size_t to, const Affine& m,
                              double alpha, const ImageCache::Entry& e) {
    const SDL_Surface* picture = images.pixels(e);
    const raster::VisibleRows* shows = images.visibleRows(e);
    if (!picture || !shows) return false;
    // What the renderer has queued lies beneath.
    SDL_RenderFlush(renderer);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    const SDL_Rect bounds = clip.value_or(SDL_Rect{0, 0, outW, outH});
    for (size_t i = from; i < to; ++i) {
        const auto& img = static_cast<const Image&>(*kids[i]);
        if (!img.isVisible || img.alpha <= 0) continue;
        const Affine mm = m * Affine::of(img);
        if (cull && culled(img, mm)) continue;
        double fx = 0, fy = 0, fw = e.width, fh = e.height;
        if (img.frameRect) {
            auto [x, y, w, h] = *img.frameRect;
            fx = std::clamp(x * e.density, 0.0, fw);
            fy = std::clamp(y * e.density, 0.0, fh);
            fw = std::clamp(w * e.density, 0.0, e.width - fx);
            fh = std::clamp(h * e.density, 0.0, e.height - fy);
        }
        const Box b = boxOf(img);
        const double det = mm.a * mm.d - mm.b * mm.c;
        if (det == 0 || b.x1 <= b.x0 || b.y1 <= b.y0) continue;
        // Pixel → local: the inverse of mm; local → texel: the box stretched over the frame.
        const double ia = mm.d / det, ib = -mm.b / det, ic = -mm.c / det, id = mm.a / det;
        const double itx = -(ia * mm.tx + ic * mm.ty), ity = -(ib * mm.tx + id * mm.ty);
        const double ku = fw / (b.x1 - b.x0), kv = fh / (b.y1 - b.y0);
        const raster::Mapping map{ku * ia, ku * ic, ku * (itx - b.x0) + fx, kv * ib, kv * id, kv * (ity - b.y0) + fy};
        const SDL_Rect src{static_cast<int>(std::floor(fx)), static_cast<int>(std::floor(fy)),
                           static_cast<int>(std::ceil(fx + fw)) - static_cast<int>(std::floor(fx)),
                           static_cast<int>(std::ceil(fy + fh)) - static_cast<int>(std::floor(fy))};
        // Only the part of the frame with visible texels is stepped through.
        const SDL_Rect visible = raster::visiblePart(*shows, src);
        if (visible.w <= 0 || visible.h <= 0) continue;
        SDL_Rect area = pixelBox(img, mm, nullptr, sx);
        if (!SDL_IntersectRect(&area, &bounds, &area)) continue;
        raster::drawPicture(surface, area, picture, visible, map, rgba(Color{1, 1, 1, 1}, alpha * img.alpha, img.tint),
                            shows);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

SDL_Surface* Painter::Impl::drawableSurface() {
    SDL_Surface* s = softwareTarget ? softwareTarget() : nullptr;
    if (!raster::drawable(s) || s->w != outW || s->h != outH || SDL_GetRenderTarget(renderer)) return nullptr;
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    SDL_Rect view{};
    SDL_RenderGetViewport(renderer, &view);
    if (scaleX != 1 || scaleY != 1 || view.x != 0 || view.y != 0) return nullptr;
    return s;
}

void Painter::setSoftwareSurface(std::function<SDL_Surface*()> target) { impl_->softwareTarget = std::move(target); }

SDL_Rect containerBox(const Container& c, const Affine& m) {
    Box b = boxOf(c);
    double minx = 1e300, miny = 1e300, maxx = -1e300, maxy = -1e300;
    for (Point corner : {Point{b.x0, b.y0}, Point{b.x1, b.y0}, Point{b.x1, b.y1}, Point{b.x0, b.y1}}) {
        Point p = m.apply(corner.x, corner.y);
        minx = std::min(minx, p.x), maxx = std::max(maxx, p.x);
        miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
    }
    // Pixels whose centres fall inside the box.
    SDL_Rect own{static_cast<int>(std::lround(minx)), static_cast<int>(std::lround(miny)), 0, 0};
    own.w = static_cast<int>(std::lround(maxx)) - own.x;
    own.h = static_cast<int>(std::lround(maxy)) - own.y;
    return own;
}

std::optional<SDL_Rect> Painter::Impl::containerClip(const Container& c, const Affine& m) const {
    const SDL_Rect own = containerBox(c, m);
    SDL_Rect inner = own;
    if (clip && !SDL_IntersectRect(&own, &*clip, &inner)) return std::nullopt;
    if (inner.w <= 0 || inner.h <= 0) return std::nullopt;
    return inner;
}

void Painter::Impl::drawContainer(Container& c, const Affine& m, double alpha) {
    const std::optional<SDL_Rect> own = containerClip(c, m);
    if (!own) return;
    const SDL_Rect inner = *own;
    std::optional<SDL_Rect> outer = clip;
    clip = inner;
    SDL_RenderSetClipRect(renderer, &inner);
    drawChildren(c, m, alpha);
    clip = outer;
    SDL_RenderSetClipRect(renderer, outer ? &*outer : nullptr);
}

void Painter::Impl::fillAndStroke(const DisplayObject& o, const geometry::Outline& outline, bool convex,
                                  const Affine& m, double alpha) {
    if (o.fill.a > 0) {
        if (convex) mesh.fan(m, outline, rgba(o.fill, alpha));
        else mesh.polygon(m, outline, rgba(o.fill, alpha));
    }
    if (o.stroke && o.strokeWidth > 0 && o.stroke->a > 0)
        mesh.triangles(m, geometry::strokeBand(outline, true, o.strokeWidth), rgba(*o.stroke, alpha));
    mesh.draw(renderer);
}

void Painter::Impl::drawRect(const Rect& r, const Affine& m, double alpha) {
    Box b = boxOf(r);
    int corner = 0;
    if (r.cornerRadius > 0)
        corner = std::max(2, geometry::circleSegments(r.cornerRadius * pixelsPerUnit(m)) / 4);
    fillAndStroke(r, geometry::roundedRect(b.x0, b.y0, b.x1, b.y1, r.cornerRadius, corner), true, m, alpha);
}

void Painter::Impl::drawCircle(const Circle& c, const Affine& m, double alpha) {
    Box b = boxOf(c);
    double cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
    int segments = geometry::circleSegments(c.radius * pixelsPerUnit(m));
    fillAndStroke(c, geometry::ellipse(cx, cy, c.radius, c.radius, segments), true, m, alpha);
}

void Painter::Impl::drawPolygon(const Polygon& p, const Affine& m, double alpha) {
    if (p.kind() == DisplayObject::Kind::Polygon) {
        fillAndStroke(p, geometry::withoutDuplicates(p.points, true), false, m, alpha);
        return;
    }
    Color colour = p.stroke.value_or(p.fill);
    double width = p.strokeWidth > 0 ? p.strokeWidth : 1;
    mesh.triangles(m, geometry::strokeBand(p.points, false, width), rgba(colour, alpha));
    mesh.draw(renderer);
}

void Painter::Impl::drawImage(const Image& img, const Affine& m, double alpha) {
    Box b = boxOf(img);
    const ImageCache::Entry* e = images.get(img.path, std::max(sx, sy) >= 2);
    if (!e) {
        drawPlaceholder(b, m, alpha);
        return;
    }
    double fx = 0, fy = 0, fw = e->width, fh = e->height;
    if (img.frameRect) {
        // Frames are given in pixels of the plain picture; the dense one is that many times larger.
        auto [x, y, w, h] = *img.frameRect;
        fx = std::clamp(x * e->density, 0.0, fw);
        fy = std::clamp(y * e->density, 0.0, fh);
        fw = std::clamp(w * e->density, 0.0, e->width - fx);
        fh = std::clamp(h * e->density, 0.0, e->height - fy);
    }
    SDL_Rect src{static_cast<int>(std::lround(fx)), static_cast<int>(std::lround(fy)), static_cast<int>(std::lround(fw)),
                 static_cast<int>(std::lround(fh))};
    if (surface && stretchedBlend(*e, m, b, rgba(Color{1, 1, 1, 1}, alpha, img.tint), src)) return;
    if (copy(e->texture, m, b, rgba(Color{1, 1, 1, 1}, alpha, img.tint), &src, e->opaque)) return;
    float u0 = static_cast<float>(fx / e->width), v0 = static_cast<float>(fy / e->height);
    float u1 = static_cast<float>((fx + fw) / e->width), v1 = static_cast<float>((fy + fh) / e->height);
    mesh.quad(m, b, rgba(Color{1, 1, 1, 1}, alpha, img.tint), u0, v0, u1, v1);
    mesh.draw(renderer, e->texture);
}

// A stretched picture with see-through pixels on the software path, blended from a kept
// stretched copy. These are the pixels SDL's renderer draws for the same copy (the same integer
// rectangle, the same linear filter into a surface of the texture's format, the same blender),
// without stretching the picture anew each frame. False where the renderer would take another
// way (not stretched, opaque, cut by the clip or the output's edge): it draws the copy then.
bool Painter::Impl::stretchedBlend(const ImageCache::Entry& e, const Affine& m, const Box& b, SDL_Color c,
                                   const SDL_Rect& src) {
    if (e.opaque || m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return false;
    const Point p0 = m.apply(b.x0, b.y0), p1 = m.apply(b.x1, b.y1);
    // The renderer turns the float rectangle into whole pixels by truncation.
    const SDL_Rect dst{static_cast<int>(static_cast<float>(p0.x)), static_cast<int>(static_cast<float>(p0.y)),
                       static_cast<int>(static_cast<float>(p1.x - p0.x)),
                       static_cast<int>(static_cast<float>(p1.y - p0.y))};
    if (dst.w <= 0 || dst.h <= 0 || (dst.w == src.w && dst.h == src.h)) return false;
    const SDL_Rect bounds = clip.value_or(SDL_Rect{0, 0, outW, outH});
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&dst, &bounds, &inside) || !SDL_RectEquals(&inside, &dst)) return false;
    if (dst.x < 0 || dst.y < 0 || dst.x + dst.w > surface->w || dst.y + dst.h > surface->h) return false;
    // Stretched in the texture's own format, so that the blend is the renderer's own blender.
    Uint32 format = 0;
    if (SDL_QueryTexture(e.texture, &format, nullptr, nullptr, nullptr) != 0 || SDL_BYTESPERPIXEL(format) != 4) return false;
    const SDL_Surface* picture = images.pixels(e);
    SDL_Surface* stretched = picture ? stretches.get(picture, src, dst.w, dst.h, format) : nullptr;
    if (!stretched) return false;
    SDL_RenderFlush(renderer);  // what the renderer has queued lies beneath
    SDL_SetSurfaceBlendMode(stretched, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(stretched, c.r, c.g, c.b);
    SDL_SetSurfaceAlphaMod(stretched, c.a);
    SDL_Rect from{0, 0, dst.w, dst.h}, to = dst;
    if (SDL_LowerBlit(stretched, &from, surface, &to) != 0) return false;
    ++copies;
    return true;
}

void Painter::Impl::drawPlaceholder(const Box& b, const Affine& m, double alpha) {
    // Magenta and white checks with a dark cross: impossible to mistake for real art.
    constexpr int kCells = 4;
    const SDL_Color magenta = rgba(Color{1, 0, 1, 1}, alpha), white = rgba(Color{1, 1, 1, 1}, alpha);
    double cw = (b.x1 - b.x0) / kCells, ch = (b.y1 - b.y0) / kCells;
    for (int row = 0; row < kCells; ++row)
        for (int col = 0; col < kCells; ++col) {
            Box cell{b.x0 + col * cw, b.y0 + row * ch, b.x0 + (col + 1) * cw, b.y0 + (row + 1) * ch};
            mesh.quad(m, cell, (row + col) % 2 ? white : magenta);
        }
    double width = std::max(std::min(b.x1 - b.x0, b.y1 - b.y0) * 0.06, 1.0);
    const SDL_Color dark = rgba(Color{0.15f, 0.15f, 0.15f, 1}, alpha);
    mesh.triangles(m, geometry::strokeBand({{b.x0, b.y0}, {b.x1, b.y1}}, false, width), dark);
    mesh.triangles(m, geometry::strokeBand({{b.x1, b.y0}, {b.x0, b.y1}}, false, width), dark);
    mesh.draw(renderer);
}

const FontCache::Rendered* Painter::Impl::layout(const Text& t) {
    int px = static_cast<int>(std::lround(t.size * sy));
    int wrap = t.wrapWidth > 0 ? static_cast<int>(std::lround(t.wrapWidth * sy)) : 0;
    const FontCache::Rendered* r = fonts.render(t, px, wrap, frame);
    t.measuredW = r ? r->boxWidth / sx : 0;
    t.measuredH = r ? r->height / sy : 0;
    return r;
}

void Painter::Impl::drawText(Text& t, const Affine& m, double alpha) {
    const FontCache::Rendered* r = layout(t);
    if (!r || !r->texture) return;
    Box b = boxOf(t);
    Box glyphs{b.x0 + r->offsetX / sx, b.y0, b.x0 + (r->offsetX + r->width) / sx, b.y1};
    if (t.emboss) {
        Box under{glyphs.x0 + 1, glyphs.y0 + 1, glyphs.x1 + 1, glyphs.y1 + 1};
        if (!copy(r->texture, m, under, rgba(*t.emboss, alpha), nullptr)) {
            mesh.quad(m, under, rgba(*t.emboss, alpha));
            mesh.draw(renderer, r->texture);
        }
    }
    if (copy(r->texture, m, glyphs, rgba(t.fill, alpha, t.tint), nullptr)) return;
    mesh.quad(m, glyphs, rgba(t.fill, alpha, t.tint));
    mesh.draw(renderer, r->texture);
}

Painter::Painter(SDL_Renderer* renderer, Logger& log, std::filesystem::path assetDir,
                 std::map<std::string, std::filesystem::path> fonts) {
    initLibraries();
    impl_ = std::make_unique<Impl>(renderer, log, std::move(assetDir), std::move(fonts));
}

Painter::~Painter() = default;

bool Painter::Impl::culled(const DisplayObject& o, const Affine& m) {
    const FontCache::Rendered* text = nullptr;
    if (o.kind() == DisplayObject::Kind::Text) text = layout(static_cast<const Text&>(o));
    return !overlaps(pixelBox(o, m, text, sx), *cull);
}

void Painter::Impl::collect(DisplayObject& o, const Affine& parent, double parentAlpha) {
    if (!o.isVisible || o.alpha <= 0) return;
    const double alpha = parentAlpha * o.alpha;
    const Affine m = parent * Affine::of(o);
    switch (o.kind()) {
        case DisplayObject::Kind::Group:
            for (const DisplayPtr& child : static_cast<Group&>(o).children()) collect(*child, m, alpha);
            return;
        case DisplayObject::Kind::Container: {
            const std::optional<SDL_Rect> own = containerClip(static_cast<Container&>(o), m);
            if (!own) return;
            std::optional<SDL_Rect> outer = clip;
            clip = own;
            for (const DisplayPtr& child : static_cast<Container&>(o).children()) collect(*child, m, alpha);
            clip = outer;
            return;
        }
        default: break;
    }
    const FontCache::Rendered* text = nullptr;
    if (o.kind() == DisplayObject::Kind::Text) {
        text = layout(static_cast<Text&>(o));
        if (!text || !text->texture) return;
    }
    SDL_Rect box = pixelBox(o, m, text, sx);
    if (clip && !SDL_IntersectRect(&box, &*clip, &box)) return;
    const SDL_Rect screen{0, 0, outW, outH};
    if (!SDL_IntersectRect(&box, &screen, &box)) return;
    items.push_back({&o, digestOf(o, m, alpha, clip), box, isStretchedCopy(o, m)});
}

bool Painter::Impl::isStretchedCopy(const DisplayObject& o, const Affine& m) {
    if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return false;  // drawn as triangles
    if (o.kind() == DisplayObject::Kind::Text) return sx != 1 || sy != 1;
    if (o.kind() != DisplayObject::Kind::Image) return false;
    const auto& img = static_cast<const Image&>(o);
    const ImageCache::Entry* e = images.get(img.path, std::max(sx, sy) >= 2);
    if (!e) return false;
    double fw = e->width, fh = e->height;
    if (img.frameRect) fw = (*img.frameRect)[2] * e->density, fh = (*img.frameRect)[3] * e->density;
    const Box b = boxOf(img);
    const Point p0 = m.apply(b.x0, b.y0), p1 = m.apply(b.x1, b.y1);
    return static_cast<int>(static_cast<float>(p1.x - p0.x)) != std::lround(fw) ||
           static_cast<int>(static_cast<float>(p1.y - p0.y)) != std::lround(fh);
}

// The regions that differ from the last frame: the old and new places of every leaf that
// changed, came, went or changed its depth. False when redrawing everything is cheaper.
bool Painter::Impl::damage(std::vector<SDL_Rect>& regions) {
    previousIndex.clear();
    previousIndex.reserve(previous.size());
    for (size_t i = 0; i < previous.size(); ++i) previousIndex.emplace(previous[i].object, i);
    std::vector<char> seen(previous.size(), 0);
    std::vector<SDL_Rect> changed;
    long deepest = -1;
    for (const Item& it : items) {
        auto found = previousIndex.find(it.object);
        if (found == previousIndex.end()) {
            changed.push_back(it.box);
            continue;
        }
        const long j = static_cast<long>(found->second);
        const Item& old = previous[found->second];
        seen[found->second] = 1;
        if (!(old == it)) {
            changed.push_back(old.box);
            changed.push_back(it.box);
        } else if (j < deepest) {
            changed.push_back(it.box);  // now above something it was below
        }
        deepest = std::max(deepest, j);
    }
    for (size_t j = 0; j < previous.size(); ++j)
        if (!seen[j]) changed.push_back(previous[j].box);

    constexpr size_t kMaxRegions = 8;
    constexpr long kSlack = 64 * 64;  // joining two regions may paint this much more for one pass less
    regions.clear();
    for (const SDL_Rect& r : changed) {
        if (r.w <= 0 || r.h <= 0) continue;
        SDL_Rect cur = r;
        // Fold into overlapping or nearby regions until none is left to join.
        for (bool joined = true; joined;) {
            joined = false;
            for (size_t k = 0; k < regions.size(); ++k) {
                const SDL_Rect u = unite(regions[k], cur);
                if (overlaps(regions[k], cur) || area(u) <= area(regions[k]) + area(cur) + kSlack) {
                    cur = u;
                    regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(k));
                    joined = true;
                    break;
                }
            }
        }
        regions.push_back(cur);
        if (regions.size() > kMaxRegions) {
            SDL_Rect all = regions[0];
            for (const SDL_Rect& q : regions) all = unite(all, q);
            regions.assign(1, all);
        }
    }
    // Regions take every stretched copy they touch whole, and join what then overlaps.
    for (bool grown = true; grown;) {
        grown = false;
        for (SDL_Rect& q : regions)
            for (const Item& it : items) {
                if (!it.stretched || !overlaps(q, it.box)) continue;
                SDL_Rect both = unite(q, it.box);
                if (area(both) != area(q)) q = both, grown = true;
            }
        for (size_t i = 0; i < regions.size(); ++i)
            for (size_t k = i + 1; k < regions.size();)
                if (overlaps(regions[i], regions[k])) {
                    regions[i] = unite(regions[i], regions[k]);
                    regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(k));
                    grown = true;
                } else {
                    ++k;
                }
    }
    long total = 0;
    for (const SDL_Rect& q : regions) total += area(q);
    return total * 10 < long(outW) * long(outH) * 6;
}

void Painter::Impl::paint(Group& root, const Affine& base, double baseAlpha, const SDL_Rect* region) {
    clip.reset();
    // Nothing outside the output is drawn, so pictures placed off-stage are not even loaded.
    cull = SDL_Rect{0, 0, outW, outH};
    if (region) {
        clip = *region;
        cull = *region;
    }
    SDL_RenderSetClipRect(renderer, region);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, Backdrop::r, Backdrop::g, Backdrop::b, 255);
    // A clear ignores the clip rectangle; a region is filled instead.
    if (region) SDL_RenderFillRect(renderer, region);
    else SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    walk(root, base, baseAlpha);
    clip.reset();
    cull.reset();
    SDL_RenderSetClipRect(renderer, nullptr);
}

Painter::Frame Painter::drawChanges(Group& root, double sx, double sy, bool keepsFrame) {
    Impl& p = *impl_;
    ++p.frame;
    p.sx = sx > 0 ? sx : 1;
    p.sy = sy > 0 ? sy : 1;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(p.renderer, &w, &h);
    if (p.sx != p.drawnSx || p.sy != p.drawnSy || w != p.outW || h != p.outH) p.invalid = true;
    p.outW = w, p.outH = h;

    const Affine scale{p.sx, 0, 0, p.sy, 0, 0};
    const Group* up = root.parent();
    const Affine base = up ? scale * Affine::toContent(*up) : scale;
    const double baseAlpha = up ? up->worldAlpha() : 1;
    p.items.clear();
    p.clip.reset();
    p.collect(root, base, baseAlpha);
    p.clip.reset();

    p.copies = 0;
    p.mesh.calls = 0;
    Frame f;
    if (!p.invalid && p.items == p.previous) {
        if (p.frame % kEvictEveryFrames == 0) p.fonts.evict(p.frame, kTextMaxAgeFrames);
        return f;
    }
    std::vector<SDL_Rect> regions;
    p.surface = p.drawableSurface();
    if (p.invalid || !keepsFrame || !p.damage(regions)) {
        p.paint(root, base, baseAlpha, nullptr);
    } else {
        for (const SDL_Rect& r : regions) {
            p.paint(root, base, baseAlpha, &r);
            f.regions.push_back({r.x, r.y, r.w, r.h});
        }
    }
    p.surface = nullptr;
    f.drawn = true;
    f.geometryCalls = p.mesh.calls;
    f.copies = p.copies;
    p.previous.swap(p.items);
    p.invalid = false;
    p.drawnSx = p.sx, p.drawnSy = p.sy;
    if (p.frame % kEvictEveryFrames == 0) p.fonts.evict(p.frame, kTextMaxAgeFrames);
    return f;
}

void Painter::draw(Group& root, double sx, double sy) {
    impl_->invalid = true;
    drawChanges(root, sx, sy, false);
}

void Painter::redrawAll() { impl_->invalid = true; }

void Painter::measure(const Text& text) { impl_->layout(text); }

size_t Painter::cachedTextures() const { return impl_->images.loaded() + impl_->fonts.textures(); }

size_t Painter::missingImages() const { return impl_->images.missing(); }

size_t Painter::textureBytes() const { return impl_->images.textureBytes(); }

}  // namespace engine
