#pragma once
// Batching for the painter: vertices and indices gathered and sent to the renderer in one
// call, upright pictures sent as rectangle copies instead, the runs of sibling pictures that
// share one batch, and the texels of a picture an image shows.
#include "display/Affine.h"
#include "display/Footprint.h"
#include "display/Geometry.h"
#include "display/ImageCache.h"

#include <SDL.h>

#include <vector>

namespace engine {

class Mesh {
public:
    void clear() {
        vertices_.clear();
        indices_.clear();
    }
    int vertex(const Affine& m, const Point& p, SDL_Color c, float u = 0, float v = 0);
    // A convex outline as a fan around its centre.
    void fan(const Affine& m, const geometry::Outline& outline, SDL_Color c);
    void polygon(const Affine& m, const geometry::Outline& pts, SDL_Color c);
    // Triangles given as three points each.
    void triangles(const Affine& m, const std::vector<Point>& pts, SDL_Color c);
    void quad(const Affine& m, const Box& b, SDL_Color c, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1);
    // Sends what was gathered (textured when texture is given) and starts afresh.
    void draw(SDL_Renderer* r, SDL_Texture* texture = nullptr);
    int calls = 0;  // geometry calls made, for the frame's counts

private:
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

// True when m keeps a box upright and unflipped, so it can go out as a rectangle copy.
inline bool isUpright(const Affine& m) { return m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0; }

// Upright, unflipped pictures are copied as rectangles: far cheaper than triangles in the
// software renderer, and the same pixels. False (and nothing drawn) when m is not upright.
bool copyPicture(SDL_Renderer* r, SDL_Texture* texture, const Affine& m, const Box& b, SDL_Color c,
                 const SDL_Rect* src, bool opaque = false);

// The part of a picture an image shows, in the picture's texels: all of it, or its frame
// (given in pixels of the plain file, so the dense file's frame is that many times larger),
// kept inside the picture.
struct TexelFrame {
    double x = 0, y = 0, w = 0, h = 0;
};
TexelFrame texelFrame(const Image& img, const ImageCache::Entry& e);

// True when an upright copy of frame over box b through m would stretch it: the renderer
// samples stretched copies by its own steps, so they are redrawn whole.
bool stretchesCopy(const Affine& m, const Box& b, const TexelFrame& frame);

// Siblings from..returned end that are pictures of one file: their quads go in one batch.
size_t imageRunEnd(const std::vector<DisplayPtr>& kids, size_t from);

}  // namespace engine
