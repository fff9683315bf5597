#pragma once
// The software path's texture mapping: how output pixels map onto the texels of the frame an
// image shows, for drawing it straight into a surface.
#include "display/Affine.h"
#include "display/Footprint.h"
#include "display/Mesh.h"
#include "display/Raster.h"

#include <optional>

namespace engine {

struct PictureMapping {
    raster::Mapping map;  // pixel centre → texel
    SDL_Rect src;         // the texels the frame covers, whole texels
};

// The mapping that stretches frame over box b (local units) placed by m (local → pixels);
// none when the box is empty or m flattens it.
std::optional<PictureMapping> mapPicture(const Affine& m, const Box& b, const TexelFrame& frame);

}  // namespace engine
