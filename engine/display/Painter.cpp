#include "engine/display/Painter.h"

#include "engine/display/Affine.h"
#include "engine/display/FontCache.h"
#include "engine/display/Geometry.h"
#include "engine/display/ImageCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>

namespace engine {

namespace {

constexpr SDL_Color kBackground{20, 24, 48, 255};
constexpr uint64_t kTextMaxAgeFrames = 300;
constexpr uint64_t kEvictEveryFrames = 30;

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
        if (!indices_.empty())
            SDL_RenderGeometry(r, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                               static_cast<int>(indices_.size()));
        clear();
    }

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

}  // namespace

struct Painter::Impl {
    Impl(SDL_Renderer* r, Logger& log, std::filesystem::path assetDir,
         std::map<std::string, std::filesystem::path> fontFiles)
        : renderer(r), images(r, log, assetDir), fonts(r, log, assetDir, std::move(fontFiles)) {}

    SDL_Renderer* renderer;
    ImageCache images;
    FontCache fonts;
    double sx = 1, sy = 1;
    uint64_t frame = 0;
    std::optional<SDL_Rect> clip;
    Mesh mesh;

    void walk(DisplayObject& o, const Affine& parent, double parentAlpha);
    void drawChildren(Group& g, const Affine& m, double alpha);
    void drawContainer(Container& c, const Affine& m, double alpha);
    void drawRect(const Rect& r, const Affine& m, double alpha);
    void drawCircle(const Circle& c, const Affine& m, double alpha);
    void drawPolygon(const Polygon& p, const Affine& m, double alpha);
    void drawImage(const Image& img, const Affine& m, double alpha);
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

void Painter::Impl::drawChildren(Group& g, const Affine& m, double alpha) {
    for (const DisplayPtr& child : g.children()) walk(*child, m, alpha);
}

void Painter::Impl::drawContainer(Container& c, const Affine& m, double alpha) {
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
    SDL_Rect inner = own;
    if (clip && !SDL_IntersectRect(&own, &*clip, &inner)) return;
    if (inner.w <= 0 || inner.h <= 0) return;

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
    if (blit(renderer, e->texture, m, b, rgba(Color{1, 1, 1, 1}, alpha, img.tint), &src, e->opaque)) return;
    float u0 = static_cast<float>(fx / e->width), v0 = static_cast<float>(fy / e->height);
    float u1 = static_cast<float>((fx + fw) / e->width), v1 = static_cast<float>((fy + fh) / e->height);
    mesh.quad(m, b, rgba(Color{1, 1, 1, 1}, alpha, img.tint), u0, v0, u1, v1);
    mesh.draw(renderer, e->texture);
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
        if (!blit(renderer, r->texture, m, under, rgba(*t.emboss, alpha), nullptr)) {
            mesh.quad(m, under, rgba(*t.emboss, alpha));
            mesh.draw(renderer, r->texture);
        }
    }
    if (blit(renderer, r->texture, m, glyphs, rgba(t.fill, alpha, t.tint), nullptr)) return;
    mesh.quad(m, glyphs, rgba(t.fill, alpha, t.tint));
    mesh.draw(renderer, r->texture);
}

Painter::Painter(SDL_Renderer* renderer, Logger& log, std::filesystem::path assetDir,
                 std::map<std::string, std::filesystem::path> fonts) {
    initLibraries();
    impl_ = std::make_unique<Impl>(renderer, log, std::move(assetDir), std::move(fonts));
}

Painter::~Painter() = default;

void Painter::draw(Group& root, double sx, double sy) {
    Impl& p = *impl_;
    ++p.frame;
    p.sx = sx > 0 ? sx : 1;
    p.sy = sy > 0 ? sy : 1;
    p.clip.reset();
    SDL_RenderSetClipRect(p.renderer, nullptr);
    SDL_SetRenderDrawBlendMode(p.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(p.renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(p.renderer);
    SDL_SetRenderDrawBlendMode(p.renderer, SDL_BLENDMODE_BLEND);

    const Affine scale{p.sx, 0, 0, p.sy, 0, 0};
    const Group* up = root.parent();
    p.walk(root, up ? scale * Affine::toContent(*up) : scale, up ? up->worldAlpha() : 1);
    SDL_RenderSetClipRect(p.renderer, nullptr);

    if (p.frame % kEvictEveryFrames == 0) p.fonts.evict(p.frame, kTextMaxAgeFrames);
}

void Painter::measure(const Text& text) { impl_->layout(text); }

size_t Painter::cachedTextures() const { return impl_->images.loaded() + impl_->fonts.textures(); }

size_t Painter::missingImages() const { return impl_->images.missing(); }

size_t Painter::textureBytes() const { return impl_->images.textureBytes(); }

}  // namespace engine
