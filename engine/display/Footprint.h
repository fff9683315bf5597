#pragma once
// Where a leaf of the display tree lands in output pixels, and a digest of everything that
// decides how it looks: what frames compare to find what changed.
#include "display/Affine.h"
#include "display/Display.h"
#include "display/FontCache.h"

#include <SDL_rect.h>

#include <cstdint>
#include <optional>

namespace engine {

// A box in some frame of units: from (x0, y0) to (x1, y1).
struct Box {
    double x0, y0, x1, y1;
};

// An object's own box in its local units, placed by its anchors.
Box boxOf(const DisplayObject& o);

// The upright box that holds the four corners of b carried through m.
Box cornersThrough(const Affine& m, const Box& b);

// The pixels a leaf can touch: its box (the points of a polygon), widened by its stroke, the
// emboss and the spill of filtering, through its transform. text is the rendered text of a
// Text leaf (its glyphs may reach past the box), sx the output's pixels per stage unit.
SDL_Rect pixelBox(const DisplayObject& o, const Affine& m, const FontCache::Rendered* text, double sx);

// A digest of everything that decides a leaf's pixels: its kind, transform, opacity, colours,
// shape, picture or text, the clip it is drawn in and the masks above it (maskKey).
uint64_t lookDigest(const DisplayObject& o, const Affine& m, double alpha, const std::optional<SDL_Rect>& clip,
                    uint64_t maskKey = 0);

// A digest of a mask placed by m (its picture's frame to output pixels) inside the masks
// digested as outer, so that a leaf's look changes when any mask above it does.
uint64_t maskDigest(const Mask& mask, const Affine& m, uint64_t outer);

}  // namespace engine
