#pragma once
// Pictures drawn straight into a 32-bit surface: a source rectangle of an ARGB picture mapped
// by an affine transform, sampled at the nearest texel, tinted and blended over what is there
// (result = source * a + target * (1 - a)). The software renderer's own triangle path does the
// same per pixel through a generic loop; this one steps the texture coordinates along each
// row and clips every row's span once, so the inner loop is a plain blend.
#include <SDL.h>

#include <utility>
#include <vector>

namespace engine::raster {

// Maps target pixel centres to the picture: texel (u, v) = (ux * x + uy * y + u0, vx * x + vy * y + v0)
// for the pixel centre (x, y).
struct Mapping {
    double ux, uy, u0;
    double vx, vy, v0;
};

// Where each row of a picture holds texels that show (alpha above 0): the first and last such
// column, first > last for a clear row. Found once per picture, so that spans skip the clear
// margins around a piece instead of stepping through them.
struct VisibleRows {
    std::vector<std::pair<int, int>> columns;  // per row of the picture
};

// The visible rows of an ARGB8888 picture.
VisibleRows visibleRows(const SDL_Surface* picture);

// The part of src that can show: the rows and columns of src that hold visible texels, widened
// by one texel on each side (within src) so that no pixel whose stepped texture coordinates
// round onto the edge of the visible part is lost. Empty (w or h 0) when nothing in src shows.
SDL_Rect visiblePart(const VisibleRows& rows, const SDL_Rect& src);

// True when the target is a surface this module can draw into.
bool drawable(const SDL_Surface* target);

// Draws the pixels of target inside clip whose centres map into src of picture (ARGB8888),
// the picture's colours multiplied by tint (alpha included). The target must be drawable
// and locked.
// With rows (the picture's visible rows), a picture that is not turned steps each row only
// through the columns of its texel row that show.
void drawPicture(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* picture, const SDL_Rect& src,
                 const Mapping& map, SDL_Color tint, const VisibleRows* rows = nullptr);

}  // namespace engine::raster
