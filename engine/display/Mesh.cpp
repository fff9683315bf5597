/*
 * Points are transformed as they are added, and shapes pile up in one vertex list and one index
 * list until Mesh::draw sends them in a single SDL_RenderGeometry call and empties both. The
 * texture is given only at draw, so everything gathered since the last one must suit the same
 * texture. The free functions decide when a picture can skip triangles, which texels it shows and
 * which siblings can share a batch.
 */
#include "display/Mesh.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

int Mesh::vertex(const Affine& m, const Point& p, SDL_Color c, float u, float v) {
    Point q = m.apply(p.x, p.y);
    vertices_.push_back({{static_cast<float>(q.x), static_cast<float>(q.y)}, c, {u, v}});
    return static_cast<int>(vertices_.size()) - 1;
}

void Mesh::fan(const Affine& m, const geometry::Outline& outline, SDL_Color c) {
    if (outline.size() < 3) return;
    Point centre{0, 0};
    // The mean of the corners lies inside a convex outline, so no triangle of the fan folds over.
    for (const Point& p : outline) centre.x += p.x, centre.y += p.y;
    centre.x /= outline.size(), centre.y /= outline.size();
    int mid = vertex(m, centre, c);
    int first = static_cast<int>(vertices_.size());
    for (const Point& p : outline) vertex(m, p, c);
    int n = static_cast<int>(outline.size());
    // The modulo closes the fan: with four corners the last triangle is mid, first + 3, first + 0.
    for (int i = 0; i < n; ++i) indices_.insert(indices_.end(), {mid, first + i, first + (i + 1) % n});
}

void Mesh::polygon(const Affine& m, const geometry::Outline& pts, SDL_Color c) {
    std::vector<int> tris = geometry::triangulate(pts);
    if (tris.empty()) return;
    // Triangle indices count from the outline's own start, so they are shifted past what is
    // already gathered: with 10 vertices waiting, 2 becomes 12.
    int first = static_cast<int>(vertices_.size());
    for (const Point& p : pts) vertex(m, p, c);
    for (int i : tris) indices_.push_back(first + i);
}

void Mesh::triangles(const Affine& m, const std::vector<Point>& pts, SDL_Color c) {
    for (const Point& p : pts) indices_.push_back(vertex(m, p, c));
}

void Mesh::quad(const Affine& m, const Box& b, SDL_Color c, float u0, float v0, float u1, float v1) {
    int i0 = vertex(m, {b.x0, b.y0}, c, u0, v0);
    int i1 = vertex(m, {b.x1, b.y0}, c, u1, v0);
    int i2 = vertex(m, {b.x1, b.y1}, c, u1, v1);
    int i3 = vertex(m, {b.x0, b.y1}, c, u0, v1);
    indices_.insert(indices_.end(), {i0, i1, i2, i0, i2, i3});
}

void Mesh::draw(SDL_Renderer* r, SDL_Texture* texture) {
    if (!indices_.empty()) {
        SDL_RenderGeometry(r, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        ++calls;
    }
    clear();
}

bool copyPicture(SDL_Renderer* r, SDL_Texture* texture, const Affine& m, const Box& b, SDL_Color c,
                 const SDL_Rect* src, bool opaque) {
    if (!isUpright(m)) return false;
    Point p0 = m.apply(b.x0, b.y0), p1 = m.apply(b.x1, b.y1);
    SDL_FRect dst{static_cast<float>(p0.x), static_cast<float>(p0.y), static_cast<float>(p1.x - p0.x),
                  static_cast<float>(p1.y - p0.y)};
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_SetTextureBlendMode(texture, opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(r, texture, src, &dst);
    // The blend mode stays with the texture and Mesh::draw obeys it; left at NONE, a later fading
    // quad would overwrite what lies beneath.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

TexelFrame texelFrame(const Image& img, const ImageCache::Entry& e) {
    TexelFrame f{0, 0, double(e.width), double(e.height)};
    if (img.frameRect) {
        auto [x, y, w, h] = *img.frameRect;
        f.x = std::clamp(x * e.density, 0.0, f.w);
        f.y = std::clamp(y * e.density, 0.0, f.h);
        // The corner is clamped first, so the size gets only what is left: at density 2 in a file
        // 100 texels wide, x 40 and w 20 give 80 and then 20, not 40.
        f.w = std::clamp(w * e.density, 0.0, e.width - f.x);
        f.h = std::clamp(h * e.density, 0.0, e.height - f.y);
    }
    return f;
}

bool stretchesCopy(const Affine& m, const Box& b, const TexelFrame& frame) {
    const Point p0 = m.apply(b.x0, b.y0), p1 = m.apply(b.x1, b.y1);
    // Truncated like the painter's whole-pixel rectangle: 50.8 pixels count as 50, no stretch for
    // a 50-texel frame.
    return static_cast<int>(static_cast<float>(p1.x - p0.x)) != std::lround(frame.w) ||
           static_cast<int>(static_cast<float>(p1.y - p0.y)) != std::lround(frame.h);
}

// Needs from < kids.size(); the result is always past from, so a caller stepping to it moves on.
size_t imageRunEnd(const std::vector<DisplayPtr>& kids, size_t from) {
    if (kids[from]->kind() != DisplayObject::Kind::Image) return from + 1;
    const std::string& path = static_cast<const Image&>(*kids[from]).path;
    size_t to = from + 1;
    while (to < kids.size() && kids[to]->kind() == DisplayObject::Kind::Image &&
           static_cast<const Image&>(*kids[to]).path == path)
        ++to;
    return to;
}

}  // namespace engine
