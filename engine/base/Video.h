#pragma once
// Where frames go: an SDL renderer over a real window or over an off-screen surface.
#include <filesystem>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// A rectangle of output pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The colour behind everything drawn.
struct Backdrop {
    static constexpr unsigned char r = 20, g = 24, b = 48;
};

class Video {
public:
    virtual ~Video() = default;
    virtual SDL_Renderer* renderer() = 0;
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
    // True when the pixels of a frame stay in the target until they are drawn over, so a
    // frame may redraw only the regions that changed.
    virtual bool keepsFrame() const = 0;
    // Shows the frame; changed lists the regions that were redrawn (empty: all of it).
    virtual void present(const std::vector<PixelRect>& changed = {}) = 0;
    // Writes the last drawn frame as PNG.
    virtual bool savePNG(const std::filesystem::path& file) = 0;
    // The surface a software renderer draws into, or null where drawing goes through a GPU.
    virtual SDL_Surface* softwareSurface() { return nullptr; }
};

}  // namespace engine
