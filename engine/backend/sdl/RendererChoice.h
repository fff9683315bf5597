#pragma once
// Which SDL renderer a window gets. A GL driver that rasterises on the CPU (llvmpipe,
// softpipe, swrast and the like) costs more CPU and memory than SDL's own software renderer
// drawing into the window's framebuffer, so such machines get the software renderer; a real
// GPU keeps the accelerated one. The engine's renderer option ("software", "accelerated",
// default "auto") forces either; SDL_RENDER_DRIVER, when set, leaves the choice to SDL.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class RendererKind { Accelerated, Software, SdlDecides };

struct RendererDecision {
    RendererKind kind = RendererKind::Accelerated;
    std::string why;  // for the log
};

// What the decision looks at; the probes are only called when the answer depends on them.
struct RendererFacts {
    std::optional<std::string> sdlRenderDriver;  // SDL_RENDER_DRIVER
    std::optional<std::string> setting;          // the engine's renderer option
    std::optional<std::string> glAlwaysSoftware;  // LIBGL_ALWAYS_SOFTWARE
    // True when the machine has a graphics device node (/dev/dri/..., /dev/nvidia0).
    std::function<bool()> hasGpuDevice;
    // GL_RENDERER of a context on a hidden window; nullopt when no context can be made.
    std::function<std::optional<std::string>()> glRenderer;
};

// True for the names of GL drivers that draw on the CPU.
bool isSoftwareRasterizer(std::string_view glRenderer);

RendererDecision chooseRenderer(const RendererFacts& facts);

// The facts of this process and machine with the given renderer option: SDL's and GL's
// environment, device nodes, and a GL probe that opens a hidden window (SDL's video
// subsystem must be up).
RendererFacts rendererFactsOfThisMachine(std::string setting);

}  // namespace engine
