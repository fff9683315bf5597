#include "display/Painter.h"

#include "display/Affine.h"
#include "display/Blend.h"
#include "display/Damage.h"
#include "display/FontCache.h"
#include "display/Footprint.h"
#include "display/Geometry.h"
#include "display/ImageCache.h"
#include "display/Mesh.h"
#include "display/PictureLibraries.h"
#include "display/PictureMapping.h"
#include "display/Raster.h"
#include "display/RegionCache.h"
#include "display/StretchCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <optional>

namespace engine {

namespace {

constexpr uint64_t kTextMaxAgeFrames = 300;
constexpr uint64_t kEvictEveryFrames = 30;
// Room for every size a breathing button takes (a few dozen copies of a few hundred KB).
constexpr size_t kStretchBudgetBytes = 12u << 20;
// Regions of a looping animation kept for copying back: the menu's breathing button takes
// about 9 MB; a region larger than an eighth of a 1024 x 768 output is always drawn.
constexpr size_t kRegionBudgetBytes = 16u << 20;
constexpr long kLargestKeptRegion = 1024 * 768 / 8;

Uint8 channel(double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

SDL_Color rgba(const Color& c, double alpha, const std::optional<Color>& tint = std::nullopt) {
    Color t = tint.value_or(Color{1, 1, 1, 1});
    return {channel(c.r * t.r), channel(c.g * t.g), channel(c.b * t.b), channel(c.a * t.a * alpha)};
}

// How many pixels one local unit covers at most (for choosing circle segments).
double pixelsPerUnit(const Affine& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

}  // namespace

SDL_Rect containerBox(const Container& c, const Affine& m);

struct Painter::Impl {
    Impl(SDL_Renderer* r, Logger& log, std::filesystem::path assetDir,
         std::map<std::string, std::filesystem::path> fontFiles)
        : renderer(r), images(r, log, assetDir), fonts(r, log, assetDir, std::move(fontFiles)) {}

    SDL_Renderer* renderer;
    ImageCache images;
    StretchCache stretches{kStretchBudgetBytes};
    RegionCache regionsKept{kRegionBudgetBytes, kLargestKeptRegion};
    FontCache fonts;
    double sx = 1, sy = 1;
    uint64_t frame = 0;
    std::optional<SDL_Rect> clip;
    Mesh mesh;

    std::vector<DrawnLeaf> items, previous;
    Damage damage;
    bool invalid = true;
    double drawnSx = 0, drawnSy = 0;
    int outW = 0, outH = 0;
    std::optional<SDL_Rect> cull;  // the region being redrawn: leaves wholly outside it are skipped
    std::function<SDL_Surface*()> softwareTarget;
    SDL_Surface* surface = nullptr;  // this frame's software target, when pictures can go straight into it
    std::function<std::shared_ptr<ScreenCopy>(const PixelRect&)> keepOnScreen;
    // Where the target does not hold what the screen shows, since regions there were shown from
    // screen copies. Every region drawn is drawn whole, so this only matters to comparisons
    // with the target; the next full paint ends it.
    std::optional<SDL_Rect> stale;
    uint64_t maskKey = 0;            // digest of the masks above the leaves being collected
    SDL_Texture* maskScratch = nullptr;  // streaming texture that masked pixels go back through
    int scratchW = 0, scratchH = 0;

    ~Impl() {
        if (maskScratch) SDL_DestroyTexture(maskScratch);
    }

    // Where a group's mask lies on the output and how its pixels map onto the mask picture.
    struct MaskPlace {
        const SDL_Surface* texels = nullptr;
        SDL_Rect pixels{0, 0, 0, 0};  // the pixels it may show, inside the clip; empty: none
        PictureMapping mapping{};
        uint64_t key = 0;
    };
    // False when the group has no mask, or its picture cannot be read (then it draws unmasked).
    bool placeMask(const Group& g, const Affine& m, MaskPlace& out);
    void drawGroup(Group& g, const Affine& m, double alpha);
    void drawMasked(Group& g, const Affine& m, double alpha, const MaskPlace& mask);
    // Row y of r in the software target.
    Uint8* targetRow(const SDL_Rect& r, int y) const {
        return static_cast<Uint8*>(surface->pixels) + (r.y + y) * surface->pitch + r.x * 4;
    }
    bool readPixels(const SDL_Rect& r, std::vector<Uint32>& out);
    // True when the software target already holds px (rows of r.w) in r.
    bool shows(const SDL_Rect& r, const std::vector<Uint32>& px);
    void writePixels(const SDL_Rect& r, const std::vector<Uint32>& px);

    SDL_Surface* drawableSurface();
    bool rasterRun(const std::vector<DisplayPtr>& kids, size_t from, size_t to, const Affine& m, double alpha,
                   const ImageCache::Entry& e);

    void collect(DisplayObject& o, const Affine& parent, double parentAlpha);
    bool isStretchedCopy(const DisplayObject& o, const Affine& m);
    void paint(Group& root, const Affine& base, double baseAlpha, const SDL_Rect* region);
    // Redraws region r, on the software path from the pixels it had when it came before (and
    // then counts it in f.reused, and lists it in f.again where the screen keeps those pixels);
    // false when nothing in r need be sent from the target: the output already showed them, or
    // the screen shows its own copy.
    bool redraw(Group& root, const Affine& base, double baseAlpha, const SDL_Rect& r, Frame& f);
    bool culled(const DisplayObject& o, const Affine& m);
    std::optional<SDL_Rect> containerClip(const Container& c, const Affine& m) const;

    void walk(DisplayObject& o, const Affine& parent, double parentAlpha);
    void drawChildren(Group& g, const Affine& m, double alpha);
    int copies = 0;
    bool copy(SDL_Texture* texture, const Affine& m, const Box& b, SDL_Color c, const SDL_Rect* src,
              bool opaque = false) {
        if (!copyPicture(renderer, texture, m, b, c, src, opaque)) return false;
        ++copies;
        return true;
    }

    void drawImageRun(const std::vector<DisplayPtr>& kids, size_t from, size_t to, const Affine& m, double alpha);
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
        case DisplayObject::Kind::Group:
        case DisplayObject::Kind::Container: drawGroup(static_cast<Group&>(o), m, alpha); break;
        case DisplayObject::Kind::Rect: drawRect(static_cast<Rect&>(o), m, alpha); break;
        case DisplayObject::Kind::Circle: drawCircle(static_cast<Circle&>(o), m, alpha); break;
        case DisplayObject::Kind::Polygon:
        case DisplayObject::Kind::Line: drawPolygon(static_cast<Polygon&>(o), m, alpha); break;
        case DisplayObject::Kind::Image: drawImage(static_cast<Image&>(o), m, alpha); break;
        case DisplayObject::Kind::Text: drawText(static_cast<Text&>(o), m, alpha); break;
    }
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
        const TexelFrame f = texelFrame(img, *e);
        const float u0 = static_cast<float>(f.x / e->width), v0 = static_cast<float>(f.y / e->height);
        const float u1 = static_cast<float>((f.x + f.w) / e->width), v1 = static_cast<float>((f.y + f.h) / e->height);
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
        const std::optional<PictureMapping> mapped = mapPicture(mm, boxOf(img), texelFrame(img, e));
        if (!mapped) continue;
        // Only the part of the frame with visible texels is stepped through.
        const SDL_Rect visible = raster::visiblePart(*shows, mapped->src);
        if (visible.w <= 0 || visible.h <= 0) continue;
        SDL_Rect area = pixelBox(img, mm, nullptr, sx);
        if (!SDL_IntersectRect(&area, &bounds, &area)) continue;
        raster::drawPicture(surface, area, picture, visible, mapped->map, rgba(Color{1, 1, 1, 1}, alpha * img.alpha, img.tint),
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

void Painter::setScreenCopies(std::function<std::shared_ptr<ScreenCopy>(const PixelRect&)> keep) {
    impl_->keepOnScreen = std::move(keep);
}

SDL_Rect containerBox(const Container& c, const Affine& m) {
    const Box out = cornersThrough(m, boxOf(c));
    // Pixels whose centres fall inside the box.
    SDL_Rect own{static_cast<int>(std::lround(out.x0)), static_cast<int>(std::lround(out.y0)), 0, 0};
    own.w = static_cast<int>(std::lround(out.x1)) - own.x;
    own.h = static_cast<int>(std::lround(out.y1)) - own.y;
    return own;
}

std::optional<SDL_Rect> Painter::Impl::containerClip(const Container& c, const Affine& m) const {
    const SDL_Rect own = containerBox(c, m);
    SDL_Rect inner = own;
    if (clip && !SDL_IntersectRect(&own, &*clip, &inner)) return std::nullopt;
    if (inner.w <= 0 || inner.h <= 0) return std::nullopt;
    return inner;
}

void Painter::Impl::drawGroup(Group& g, const Affine& m, double alpha) {
    if (g.kind() != DisplayObject::Kind::Container && !g.mask) {
        drawChildren(g, m, alpha);
        return;
    }
    const std::optional<SDL_Rect> outer = clip;
    if (g.kind() == DisplayObject::Kind::Container) {
        const std::optional<SDL_Rect> own = containerClip(static_cast<Container&>(g), m);
        if (!own) return;
        clip = *own;
        SDL_RenderSetClipRect(renderer, &*own);
    }
    MaskPlace mask;
    if (!placeMask(g, m, mask)) drawChildren(g, m, alpha);
    else if (mask.pixels.w > 0 && mask.pixels.h > 0) drawMasked(g, m, alpha, mask);
    clip = outer;
    SDL_RenderSetClipRect(renderer, outer ? &*outer : nullptr);
}

bool Painter::Impl::placeMask(const Group& g, const Affine& m, MaskPlace& out) {
    if (!g.mask) return false;
    const Mask& k = *g.mask;
    const ImageCache::Entry* e = images.get(k.path, std::max(sx, sy) >= 2);
    const SDL_Surface* texels = e ? images.pixels(*e) : nullptr;
    if (!texels) return false;
    // The picture at its own size in stage units (a dense file has more texels, not more size).
    const Affine at = m * Affine{k.xScale, 0, 0, k.yScale, k.x, k.y};
    const double w = e->width / e->density, h = e->height / e->density;
    const Box box{-w / 2, -h / 2, w / 2, h / 2};
    out.texels = texels;
    out.key = maskDigest(k, at, maskKey);
    const std::optional<PictureMapping> mapped =
        mapPicture(at, box, TexelFrame{0, 0, double(e->width), double(e->height)});
    if (!mapped) return true;  // flattened to nothing: nothing shows
    out.mapping = *mapped;
    // Pixels whose centres fall inside the picture's box.
    const Box px = cornersThrough(at, box);
    SDL_Rect r{static_cast<int>(std::lround(px.x0)), static_cast<int>(std::lround(px.y0)), 0, 0};
    r.w = static_cast<int>(std::lround(px.x1)) - r.x;
    r.h = static_cast<int>(std::lround(px.y1)) - r.y;
    const SDL_Rect bounds = clip.value_or(SDL_Rect{0, 0, outW, outH});
    if (!SDL_IntersectRect(&r, &bounds, &out.pixels)) out.pixels = {0, 0, 0, 0};
    return true;
}

// The group is drawn as usual inside the mask's pixels, then each pixel is mixed with what
// lay there before by the mask's alpha: drawn * a + before * (1 - a).
void Painter::Impl::drawMasked(Group& g, const Affine& m, double alpha, const MaskPlace& mask) {
    const SDL_Rect r = mask.pixels;
    std::vector<Uint32> before, drawn;
    if (!readPixels(r, before)) {
        drawChildren(g, m, alpha);
        return;
    }
    const std::optional<SDL_Rect> outer = clip;
    clip = r;
    SDL_RenderSetClipRect(renderer, &r);
    drawChildren(g, m, alpha);
    clip = outer;
    SDL_RenderSetClipRect(renderer, outer ? &*outer : nullptr);
    if (!readPixels(r, drawn)) return;
    const raster::Mapping& k = mask.mapping.map;
    const SDL_Rect& src = mask.mapping.src;
    const auto* texels = static_cast<const Uint8*>(mask.texels->pixels);
    for (int y = 0; y < r.h; ++y) {
        const double cy = r.y + y + 0.5;
        for (int x = 0; x < r.w; ++x) {
            const double cx = r.x + x + 0.5;
            const double u = k.ux * cx + k.uy * cy + k.u0, v = k.vx * cx + k.vy * cy + k.v0;
            Uint32 a = 0;
            if (u >= src.x && u < src.x + src.w && v >= src.y && v < src.y + src.h)
                a = reinterpret_cast<const Uint32*>(texels + static_cast<int>(v) * mask.texels->pitch)[static_cast<int>(u)] >> 24;
            const size_t i = size_t(y) * r.w + x;
            if (a == 255) continue;
            const Uint32 d = drawn[i], b = before[i];
            Uint32 mixed = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const Uint32 dc = (d >> shift) & 255, bc = (b >> shift) & 255;
                mixed |= ((dc * a + bc * (255 - a) + 127) / 255) << shift;
            }
            drawn[i] = mixed;
        }
    }
    writePixels(r, drawn);
}

bool Painter::Impl::shows(const SDL_Rect& r, const std::vector<Uint32>& px) {
    if (!surface || px.size() != size_t(r.w) * r.h) return false;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    bool same = true;
    for (int y = 0; y < r.h && same; ++y)
        same = std::memcmp(targetRow(r, y), &px[size_t(y) * r.w], size_t(r.w) * 4) == 0;
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return same;
}

bool Painter::Impl::readPixels(const SDL_Rect& r, std::vector<Uint32>& out) {
    out.resize(size_t(r.w) * r.h);
    if (surface) {
        SDL_RenderFlush(renderer);
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
        for (int y = 0; y < r.h; ++y)
            std::memcpy(&out[size_t(y) * r.w], targetRow(r, y), size_t(r.w) * 4);
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        return true;
    }
    return SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ARGB8888, out.data(), r.w * 4) == 0;
}

void Painter::Impl::writePixels(const SDL_Rect& r, const std::vector<Uint32>& px) {
    if (surface) {
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
        for (int y = 0; y < r.h; ++y)
            std::memcpy(targetRow(r, y), &px[size_t(y) * r.w], size_t(r.w) * 4);
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        return;
    }
    if (!maskScratch || scratchW < r.w || scratchH < r.h) {
        if (maskScratch) SDL_DestroyTexture(maskScratch);
        scratchW = std::max(scratchW, r.w), scratchH = std::max(scratchH, r.h);
        maskScratch = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, scratchW, scratchH);
        if (!maskScratch) return;
        SDL_SetTextureBlendMode(maskScratch, SDL_BLENDMODE_NONE);
    }
    const SDL_Rect part{0, 0, r.w, r.h};
    SDL_UpdateTexture(maskScratch, &part, px.data(), r.w * 4);
    SDL_RenderCopy(renderer, maskScratch, &part, &r);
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
    const TexelFrame f = texelFrame(img, *e);
    SDL_Rect src{static_cast<int>(std::lround(f.x)), static_cast<int>(std::lround(f.y)), static_cast<int>(std::lround(f.w)),
                 static_cast<int>(std::lround(f.h))};
    if (surface && stretchedBlend(*e, m, b, rgba(Color{1, 1, 1, 1}, alpha, img.tint), src)) return;
    if (copy(e->texture, m, b, rgba(Color{1, 1, 1, 1}, alpha, img.tint), &src, e->opaque)) return;
    float u0 = static_cast<float>(f.x / e->width), v0 = static_cast<float>(f.y / e->height);
    float u1 = static_cast<float>((f.x + f.w) / e->width), v1 = static_cast<float>((f.y + f.h) / e->height);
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
    const StretchCache::Copy* kept = picture ? stretches.get(picture, src, dst.w, dst.h, format) : nullptr;
    if (!kept) return false;
    SDL_Surface* stretched = kept->surface;
    SDL_RenderFlush(renderer);  // what the renderer has queued lies beneath
    // Unmodulated over a surface of the other channel order (the usual case): the same pixels
    // SDL's blender gives, run by run.
    if (c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255 && blend::swappedPair(*stretched->format, *surface->format) &&
        !SDL_MUSTLOCK(surface)) {
        blend::overSwapped(stretched, kept->runs, surface, dst.x, dst.y);
        ++copies;
        return true;
    }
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
    // The picture and font libraries load here, once the window is up; without them pictures
    // show as placeholders and texts are left out.
    std::string why;
    if (!imageLibrary(why)) log.log("pictures cannot be read: " + why);
    if (!fontLibrary(why)) log.log("texts cannot be drawn: " + why);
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
        case DisplayObject::Kind::Container: {
            auto& g = static_cast<Group&>(o);
            if (o.kind() == DisplayObject::Kind::Group && !g.mask) {
                for (const DisplayPtr& child : g.children()) collect(*child, m, alpha);
                return;
            }
            const std::optional<SDL_Rect> outer = clip;
            const uint64_t outerKey = maskKey;
            if (o.kind() == DisplayObject::Kind::Container) {
                const std::optional<SDL_Rect> own = containerClip(static_cast<Container&>(o), m);
                if (!own) return;
                clip = own;
            }
            MaskPlace mask;
            const bool masked = placeMask(g, m, mask);
            if (!masked || (mask.pixels.w > 0 && mask.pixels.h > 0)) {
                if (masked) clip = mask.pixels, maskKey = mask.key;
                for (const DisplayPtr& child : g.children()) collect(*child, m, alpha);
            }
            clip = outer;
            maskKey = outerKey;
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
    items.push_back({&o, lookDigest(o, m, alpha, clip, maskKey), box, isStretchedCopy(o, m)});
}

bool Painter::Impl::isStretchedCopy(const DisplayObject& o, const Affine& m) {
    if (!isUpright(m)) return false;  // drawn as triangles
    if (o.kind() == DisplayObject::Kind::Text) return sx != 1 || sy != 1;
    if (o.kind() != DisplayObject::Kind::Image) return false;
    const auto& img = static_cast<const Image&>(o);
    const ImageCache::Entry* e = images.get(img.path, std::max(sx, sy) >= 2);
    return e && stretchesCopy(m, boxOf(img), texelFrame(img, *e));
}

bool Painter::Impl::redraw(Group& root, const Affine& base, double baseAlpha, const SDL_Rect& r, Frame& f) {
    if (!surface) {
        paint(root, base, baseAlpha, &r);
        return true;
    }
    RegionCache::Key key = RegionCache::keyOf(r, sx, sy, items);
    if (const RegionCache::Kept* kept = regionsKept.find(key)) {
        SDL_RenderFlush(renderer);  // what earlier regions queued is drawn first
        ++f.reused;
        if (kept->onScreen) {
            f.again.push_back(kept->onScreen);
            SDL_Rect grown = r;
            if (stale) SDL_UnionRect(&*stale, &r, &grown);
            stale = grown;
            return false;
        }
        // A breath often stands still for a frame (the same whole pixels as the last one).
        if (!(stale && SDL_HasIntersection(&*stale, &r)) && shows(r, kept->pixels)) return false;
        writePixels(r, kept->pixels);
        return true;
    }
    paint(root, base, baseAlpha, &r);
    std::function<std::shared_ptr<ScreenCopy>()> copy;
    if (keepOnScreen) copy = [this, &r] { return keepOnScreen({r.x, r.y, r.w, r.h}); };
    regionsKept.drawn(
        std::move(key), [this, &r](std::vector<Uint32>& px) { return readPixels(r, px); }, copy);
    return true;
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
    p.maskKey = 0;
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
    const bool fullPaint = p.invalid || !keepsFrame || !p.damage.find(p.previous, p.items, p.outW, p.outH, regions);
    if (fullPaint) {
        p.paint(root, base, baseAlpha, nullptr);
        p.stale.reset();
    } else {
        for (const SDL_Rect& r : regions)
            if (p.redraw(root, base, baseAlpha, r, f)) f.regions.push_back({r.x, r.y, r.w, r.h});
    }
    p.surface = nullptr;
    // Where every region already showed what it should, there is nothing to present.
    f.drawn = fullPaint || !f.regions.empty() || !f.again.empty();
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
