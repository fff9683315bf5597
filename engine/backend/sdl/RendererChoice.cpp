/*
 * Gathers facts from the environment and the machine, then tests them in a fixed order in which
 * the first conclusive one wins. The variables are read at once, but the device scan and the GL
 * probe are stored as functions, so chooseRenderer pays for them only when nothing earlier has
 * decided.
 */
#include "backend/sdl/RendererChoice.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace engine {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // The lambda takes unsigned char because tolower is undefined for negative values other than
    // EOF.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::optional<std::string> env(const char* name) {
    const char* v = std::getenv(name);
    // A variable set to nothing counts as unset, so an empty SDL_RENDER_DRIVER does not take the
    // choice away.
    if (!v || !*v) return std::nullopt;
    return std::string(v);
}

bool truthy(const std::string& v) { return v != "0" && lower(v) != "false" && lower(v) != "no"; }

// GL_RENDERER of a throw-away context. Loads the GL library, so it is only asked where a
// graphics device suggests the answer may be a real GPU.
std::optional<std::string> probeGlRenderer() {
    SDL_Window* w = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!w) return std::nullopt;
    std::optional<std::string> name;
    if (SDL_GLContext ctx = SDL_GL_CreateContext(w)) {
        using GetString = const unsigned char* (*)(unsigned int);
        constexpr unsigned int kGlRenderer = 0x1F01;
        // glGetString needs a current context, which creating one provides; the name is copied
        // before that context is deleted.
        if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
            if (const unsigned char* s = get(kGlRenderer)) name = reinterpret_cast<const char*>(s);
        SDL_GL_DeleteContext(ctx);
    }
    SDL_DestroyWindow(w);
    return name;
}

bool gpuDeviceNodes() {
    std::error_code ec;
    // With ec, a missing directory yields an empty loop instead of an exception, and the check
    // below still runs.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string n = entry.path().filename().string();
        // rfind from position 0 is a prefix test: "card0" and "renderD128" match, "by-path" does
        // not.
        if (n.rfind("renderD", 0) == 0 || n.rfind("card", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", ec);
}

}  // namespace

bool isSoftwareRasterizer(std::string_view glRenderer) {
    const std::string n = lower(glRenderer);
    static constexpr std::array<std::string_view, 6> kSoftware{"llvmpipe", "softpipe", "swrast",
                                                               "software rasterizer", "swr", "lavapipe"};
    // A driver without a name counts as software. Names match by substring, so "llvmpipe (LLVM,
    // 256 bits)" is found by "llvmpipe".
    return n.empty() || std::any_of(kSoftware.begin(), kSoftware.end(),
                                    [&](std::string_view k) { return n.find(k) != std::string::npos; });
}

RendererDecision chooseRenderer(const RendererFacts& f) {
    if (f.sdlRenderDriver) return {RendererKind::SdlDecides, "SDL_RENDER_DRIVER=" + *f.sdlRenderDriver};
    // "auto", an empty string or an unknown word matches neither case and falls through to the
    // tests below.
    if (f.setting) {
        const std::string s = lower(*f.setting);
        if (s == "software") return {RendererKind::Software, "renderer option software"};
        if (s == "accelerated") return {RendererKind::Accelerated, "renderer option accelerated"};
    }
    if (f.glAlwaysSoftware && truthy(*f.glAlwaysSoftware))
        return {RendererKind::Software, "LIBGL_ALWAYS_SOFTWARE is set"};
    // An absent device probe skips this test, while an absent GL probe below leads to software.
    if (f.hasGpuDevice && !f.hasGpuDevice()) return {RendererKind::Software, "no graphics device"};
    std::optional<std::string> gl = f.glRenderer ? f.glRenderer() : std::nullopt;
    if (!gl) return {RendererKind::Software, "no GL context"};
    if (isSoftwareRasterizer(*gl)) return {RendererKind::Software, "GL draws on the CPU (" + *gl + ")"};
    return {RendererKind::Accelerated, "GL on " + *gl};
}

RendererFacts rendererFactsOfThisMachine(std::string setting) {
    RendererFacts f;
    f.sdlRenderDriver = env("SDL_RENDER_DRIVER");
    f.setting = std::move(setting);
    f.glAlwaysSoftware = env("LIBGL_ALWAYS_SOFTWARE");
    f.hasGpuDevice = gpuDeviceNodes;
    f.glRenderer = probeGlRenderer;
    return f;
}

}  // namespace engine
