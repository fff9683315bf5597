#pragma once
// A pink label over a white copy shifted down and right: the shadowed texts of the audio
// settings scene.
#include "engine/display/Display.h"

#include <memory>
#include <string>

namespace Classes::music {

std::shared_ptr<engine::Group> dropShadow(engine::Group* parent, const std::string& text, const std::string& font,
                                          double size, double x, double y, double offset, double alpha);

}  // namespace Classes::music
