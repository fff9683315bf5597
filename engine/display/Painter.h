#pragma once
// Draws the display tree with an SDL renderer: shapes as triangle geometry, images as
// textured quads (the "@2x" file when the output scale is 2 or more), text through SDL_ttf.
// The same code serves the real window and the off-screen surface. A missing image draws a
// visible placeholder and is logged once. Frames compare the tree with the last one drawn, so
// an unchanged stage costs a walk and no drawing; runs of sibling images of one picture (star
// bursts, particles) go to the renderer as one batch of geometry. A masked group is drawn
// as usual and then mixed with what lay beneath by its mask picture's alpha.
#include "base/Video.h"
#include "display/Display.h"
#include "platform/Log.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Painter {
public:
    Painter(SDL_Renderer* renderer, Logger& log, std::filesystem::path assetDir,
            std::map<std::string, std::filesystem::path> fonts);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Clears to the background colour and draws root with sx, sy pixels per stage unit.
    void draw(Group& root, double sx, double sy);

    // What one frame drew: nothing when no display object moved, changed, came or went.
    struct Frame {
        bool drawn = false;
        std::vector<PixelRect> regions;  // the redrawn regions; empty when the whole output was drawn
        int geometryCalls = 0;           // renderer calls it took: batches of triangles
        int copies = 0;                  // and rectangle copies
        int reused = 0;                  // regions copied back from an earlier frame's pixels
        // Regions shown from copies the screen keeps: their pixels are not in the target.
        std::vector<std::shared_ptr<ScreenCopy>> again;
    };
    // Draws only what changed since the last frame. Where the output keeps its pixels
    // (keepsFrame) only the changed regions are redrawn; otherwise any change redraws all.
    Frame drawChanges(Group& root, double sx, double sy, bool keepsFrame);
    // The next frame draws everything.
    void redrawAll();
    // Where the renderer draws into a surface in memory, target gives it (null when not):
    // batches of pictures are then drawn straight into its pixels.
    void setSoftwareSurface(std::function<SDL_Surface*()> target);
    // Where the screen can keep copies of regions (Video::keepOnScreen), regions that come back
    // are kept there and shown from there.
    void setScreenCopies(std::function<std::shared_ptr<ScreenCopy>(const PixelRect&)> keep);
    // Fills in a text's measured size in stage units without drawing it.
    void measure(const Text& text);

    // Images and texts the painter keeps loaded (for memory checks).
    size_t cachedTextures() const;
    // Bytes held by the loaded pictures' textures.
    size_t textureBytes() const;
    // Paths that were asked for and not found.
    size_t missingImages() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
