#pragma once
// The headless output: an SDL software renderer drawing into a surface in memory.
#include "base/Video.h"

#include <memory>

namespace engine {

std::unique_ptr<Video> makeOffscreenVideo(int width, int height);

}  // namespace engine
