#pragma once
// The real output: an SDL window with an accelerated renderer (software when none is
// available). The stage is stretched to the window in both directions.
#include "base/Video.h"
#include "platform/Log.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class Engine;

// Why no window can be opened here, as one line for the user: no X or Wayland display is
// named and no SDL video driver is chosen. Nothing when one is.
std::optional<std::string> noDisplay();

// Returns null (and logs why) when no window can be opened, also when SDL would fall back on
// a video driver without a screen (offscreen, dummy) that the user did not choose.
// rendererSetting is the engine option's "software", "accelerated" or "auto".
std::unique_ptr<Video> openSdlWindow(const std::string& title, int width, int height,
                                     const std::string& rendererSetting, Logger& log);

// Runs the frame loop of a windowed engine until it quits; SIGTERM, SIGINT, SIGHUP and closing the
// window end the run through the "applicationExit" event. Minimising suspends, restoring resumes.
// When the display goes away, the run ends the same way and the process ends right after it.
int runSdlLoop(Engine& engine);

}  // namespace engine
