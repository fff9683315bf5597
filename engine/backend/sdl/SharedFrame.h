#pragma once
// A window's frame in memory that the X server reads directly (its shared-memory extension).
// Showing a frame asks the server to copy the changed rectangles out of that memory and, in
// the same flush, sends a request the server answers once it has done so. The answer is
// collected only before the next frame draws into the memory, by which time it has normally
// arrived, so the frame loop does not stop for the server after every frame the way SDL's
// own window surface does (it waits for the server after each update). Regions that come back
// (a looping animation) can be kept by the server as copies and shown again by name, so their
// pixels are neither copied back into the frame nor sent again.
#include "base/Video.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Window;

namespace engine {

class SharedFrame {
public:
    // A frame of the window's size in pixels; null (why says so) when the window is not on
    // X11, the server cannot share memory with this process (a remote display), or the
    // window's pixels are not 32 bits.
    static std::unique_ptr<SharedFrame> open(SDL_Window* window, std::string& why);
    ~SharedFrame();
    SharedFrame(const SharedFrame&) = delete;
    SharedFrame& operator=(const SharedFrame&) = delete;

    // The frame's pixels, in the window's own pixel layout.
    SDL_Surface* surface() const;
    int width() const;
    int height() const;

    // Returns once the server has copied out the last frame shown; before that, drawing into
    // the surface could show half of the next frame.
    void settle();
    // Asks the server to show these rectangles of the surface and these copies it keeps
    // (all of the surface when both are empty).
    void show(const std::vector<PixelRect>& rects, const std::vector<std::shared_ptr<ScreenCopy>>& again = {});
    // A copy of rectangle r of the surface as it is now, kept by the server; null when it
    // cannot keep one.
    std::shared_ptr<ScreenCopy> keep(const PixelRect& r);

    struct Impl;

private:
    explicit SharedFrame(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
