#pragma once
// Titles of the older panels: a white text over an opaque dark-brown copy 3 units to its right.
#include "engine/display/Display.h"

#include <memory>
#include <string>

namespace QV::Classes {

// Returns the white copy; the shadow is inserted just before it.
std::shared_ptr<engine::Text> newShadowedText(engine::Group* parent, const std::string& text, const std::string& font,
                                              double size, double x, double y);

}  // namespace QV::Classes
