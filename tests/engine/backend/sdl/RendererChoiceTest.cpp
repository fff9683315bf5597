// The window's renderer: software where GL only rasterises on the CPU, accelerated on a GPU,
// and the settings that force either.
#include "engine/backend/sdl/RendererChoice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine {
namespace {

// Names are matched one by one, so a failing row prints its own name. The Radeon row guards
// against a match that is too broad: it contains "LLVM" just as the llvmpipe row does, yet it is a
// GPU. An empty name counts as software.
TEST(RendererChoiceTest, KnowsTheCpuRasterisersByTheirGlNames) {
    struct Case {
        const char* name;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 swrast", true},
        {"Software Rasterizer", true},
        {"Gallium 0.4 on SWR", true},
        {"", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"virgl (Intel(R) UHD Graphics 630)", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isSoftwareRasterizer(c.name), c.software) << c.name;
}

// Each row gives the settings, the machine's answers, the expected choice and how often GL may be
// asked for its name. The rows fix an order: SDL's own driver variable beats the setting, and a
// forced setting beats the machine.
TEST(RendererChoiceTest, SettingsWinOverWhatTheMachineSays) {
    int probes = 0;
    auto facts = [&](bool gpu, std::optional<std::string> gl) {
        RendererFacts f;
        f.hasGpuDevice = [gpu] { return gpu; };
        // The returned facts outlive this call, so gl is captured by value. The counter is
        // captured by reference because the test reads it afterwards.
        f.glRenderer = [&probes, gl] {
            ++probes;
            return gl;
        };
        return f;
    };
    // Empty braces mean the variable or setting is absent, which differs from one that is present
    // and says "auto" or "0".
    struct Case {
        const char* what;
        std::optional<std::string> sdlDriver, setting, alwaysSoftware;
        bool gpu;
        std::optional<std::string> gl;
        RendererKind want;
        int wantProbes;
    } cases[] = {
        {"GPU driver", {}, {}, {}, true, "Mesa Intel(R) HD Graphics 530", RendererKind::Accelerated, 1},
        {"GL on the CPU", {}, {}, {}, true, "llvmpipe (LLVM 15.0.6, 256 bits)", RendererKind::Software, 1},
        {"no GL context", {}, {}, {}, true, std::nullopt, RendererKind::Software, 1},
        {"no device: no GL is loaded to ask", {}, {}, {}, false, "Mesa Intel", RendererKind::Software, 0},
        {"setting forces software", {}, "software", {}, true, "NVIDIA GeForce", RendererKind::Software, 0},
        {"setting forces accelerated", {}, "Accelerated", {}, false, std::nullopt, RendererKind::Accelerated, 0},
        {"setting auto asks the machine", {}, "auto", {}, true, "softpipe", RendererKind::Software, 1},
        {"SDL_RENDER_DRIVER wins over the setting", "opengl", "software", {}, false, {}, RendererKind::SdlDecides, 0},
        {"LIBGL_ALWAYS_SOFTWARE", {}, {}, "1", true, "NVIDIA GeForce", RendererKind::Software, 0},
        {"LIBGL_ALWAYS_SOFTWARE=0", {}, {}, "0", true, "NVIDIA GeForce", RendererKind::Accelerated, 1},
    };
    for (const Case& c : cases) {
        // All rows share one counter, so it has to be zero again before chooseRenderer runs.
        probes = 0;
        RendererFacts f = facts(c.gpu, c.gl);
        f.sdlRenderDriver = c.sdlDriver;
        f.setting = c.setting;
        f.glAlwaysSoftware = c.alwaysSoftware;
        RendererDecision d = chooseRenderer(f);
        EXPECT_EQ(d.kind, c.want) << c.what << ": " << d.why;
        // A right choice made by needless probing still fails. The row without a device offers
        // "Mesa Intel" as bait but wants software with 0 probes.
        EXPECT_EQ(probes, c.wantProbes) << c.what;
        EXPECT_FALSE(d.why.empty()) << c.what;
    }
}

}  // namespace
}  // namespace engine
