#pragma once
// Where frames go: an SDL renderer over a real window or over an off-screen surface.
#include <filesystem>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

// A rectangle of output pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The colour behind everything drawn.
struct Backdrop {
    static constexpr unsigned char r = 20, g = 24, b = 48;
};

// A region of a drawn frame that the screen keeps a copy of, so that showing it again sends
// no pixels.
class ScreenCopy {
public:
    explicit ScreenCopy(PixelRect at) : at(at) {}
    virtual ~ScreenCopy() = default;
    const PixelRect at;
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
    // Shows the frame: changed lists the regions that were redrawn, again the copies the screen
    // keeps that are shown in theirs. Both empty: all of the frame.
    virtual void present(const std::vector<PixelRect>& changed = {},
                         const std::vector<std::shared_ptr<ScreenCopy>>& again = {}) = 0;
    // A copy the screen keeps of region r of the frame being drawn (after r is drawn, before
    // the frame is shown), or null where it keeps none.
    virtual std::shared_ptr<ScreenCopy> keepOnScreen(const PixelRect& r) {
        (void)r;
        return nullptr;
    }
    // Writes the last drawn frame as PNG.
    virtual bool savePNG(const std::filesystem::path& file) = 0;
    // The surface a software renderer draws into, or null where drawing goes through a GPU.
    virtual SDL_Surface* softwareSurface() { return nullptr; }
    // The window frames go to, or null off screen.
    virtual SDL_Window* window() { return nullptr; }

    // True when the renderer must be made anew before the next frame (the window's size no
    // longer matches the pixels it draws into). Everything made with the old renderer must be
    // gone before renewTarget() replaces it.
    virtual bool targetOutdated() { return false; }
    virtual void renewTarget() {}
    // Called before a frame is drawn: returns once the previous frame shown no longer reads
    // the pixels that drawing is about to change.
    virtual void beforeDrawing() {}
};

}  // namespace engine
