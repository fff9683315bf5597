#pragma once
// Where frames go: an SDL renderer over a real window or over an off-screen surface.
#include <filesystem>

struct SDL_Renderer;

namespace engine {

class Video {
public:
    virtual ~Video() = default;
    virtual SDL_Renderer* renderer() = 0;
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
    virtual void present() = 0;
    // Writes the last drawn frame as PNG.
    virtual bool savePNG(const std::filesystem::path& file) = 0;
};

}  // namespace engine
