#pragma once
// A see-through 32-bit picture blended over a surface whose red and blue stand the other way
// round (pictures load as bytes R, G, B, A; the window's surface holds B, G, R, X), giving the
// pixels SDL's own blender for that pair gives: the same integer arithmetic, pixel by pixel.
// SDL tests every pixel's alpha as it goes; here the picture's opaque, partly see-through and
// clear runs are found once, so opaque runs are copied as whole spans (which the compiler
// turns into wide moves), only the soft edges are blended and clear runs are skipped.
#include <SDL.h>

#include <cstddef>
#include <vector>

namespace engine::blend {

// The runs of one picture, row by row: its clear texels lie between them.
struct Runs {
    struct Run {
        int x, n;
        bool opaque;
    };
    std::vector<Run> runs;
    std::vector<size_t> rowStart;  // h + 1 entries: row y's runs are [rowStart[y], rowStart[y + 1])
};

// True when src blended over dst is the pair drawn here: both 32 bits a pixel, src's alpha in
// its top byte, red and blue swapped between the two and green alike.
bool swappedPair(const SDL_PixelFormat& src, const SDL_PixelFormat& dst);

// The runs of a 32-bit picture whose alpha is its top byte.
Runs runsOf(const SDL_Surface* picture);

// Blends all of picture (with its runs) over dst with its top left corner at (x, y), which must
// lie wholly inside dst; the formats must be a swapped pair. dst must be locked where needed.
void overSwapped(const SDL_Surface* picture, const Runs& runs, SDL_Surface* dst, int x, int y);

}  // namespace engine::blend
