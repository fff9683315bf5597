/*
 * Draws frames into a 32-bit surface in memory, which can be saved as a PNG. The factory makes the
 * surface, then a software renderer on it, and hands both to the video object, which frees them.
 * SDL may queue draw calls, so presenting and saving both flush before the pixels count as
 * finished.
 */
#include "backend/headless/Offscreen.h"

#include "display/PictureLibraries.h"

#include <SDL.h>

namespace engine {

namespace {

// Needs no video subsystem, so it runs without any display.
class OffscreenVideo : public Video {
public:
    OffscreenVideo(SDL_Surface* surface, SDL_Renderer* renderer) : surface_(surface), renderer_(renderer) {}
    ~OffscreenVideo() override {
        // The renderer draws into the surface, so it goes first.
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    SDL_Renderer* renderer() override { return renderer_; }
    int pixelWidth() const override { return surface_->w; }
    int pixelHeight() const override { return surface_->h; }
    bool keepsFrame() const override { return true; }
    SDL_Surface* softwareSurface() override { return surface_; }
    // The surface is itself the output, so neither the changed regions nor the kept copies need
    // copying.
    void present(const std::vector<PixelRect>&, const std::vector<std::shared_ptr<ScreenCopy>>&) override {
        SDL_RenderFlush(renderer_);
    }
    bool savePNG(const std::filesystem::path& file) override {
        SDL_RenderFlush(renderer_);
        return savePng(surface_, file);
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

}  // namespace

std::unique_ptr<Video> makeOffscreenVideo(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        // No video object owns the surface yet, so it is freed here.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<OffscreenVideo>(surface, renderer);
}

}  // namespace engine
