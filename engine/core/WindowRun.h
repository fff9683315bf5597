#pragma once
// The frame loop of a windowed engine: SDL's events in, one step and one drawn frame out, 60
// times a second. It sits above the window it drives, beside the Engine it runs.

namespace engine {

class Engine;

// Runs the frame loop of a windowed engine until it quits; SIGTERM, SIGINT, SIGHUP and closing the
// window end the run through the "applicationExit" event. Minimising suspends, restoring resumes.
// When the display goes away, the run ends the same way and the process ends right after it.
int runSdlLoop(Engine& engine);

}  // namespace engine
