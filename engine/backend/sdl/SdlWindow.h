#pragma once
// The real output: an SDL window with an accelerated renderer (software when none is
// available). The stage is stretched to the window in both directions.
#include "base/Video.h"
#include "platform/Log.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

// Why no window can be opened here, as one line for the user: no X or Wayland display is
// named and no SDL video driver is chosen. Nothing when one is.
std::optional<std::string> noDisplay();

// Returns null (and logs why) when no window can be opened, also when SDL would fall back on
// a video driver without a screen (offscreen, dummy) that the user did not choose.
// rendererSetting is the engine option's "software", "accelerated" or "auto".
std::unique_ptr<Video> openSdlWindow(const std::string& title, int width, int height,
                                     const std::string& rendererSetting, Logger& log);

}  // namespace engine
