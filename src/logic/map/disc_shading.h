// The map without a feature: one side of the Moon shaded from its face in
// orthographic projection, the sky round it, and the letters N, S, E and W
// where those directions point in the view.
#pragma once

#include "logic/map/map_image.h"
#include "logic/map/map_projection.h"

namespace parlomat {

// For a checked size (checkMapSize).
void shadeDisc(MoonSide side, MapView view, const MapSize& size, MapImage& image);

}  // namespace parlomat
