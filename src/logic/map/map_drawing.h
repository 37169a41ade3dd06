// The map drawn into a picture at the back-end's scale: the disc shaded
// from the Moon's face, dark sky beyond the limb, the letters of its
// orientation round it, and the selected feature ringed.
#pragma once

#include "logic/map/map_image.h"
#include "logic/map/map_state.h"

namespace parlomat {

// The shaded discs (with sky and letters) for one size and view, kept
// between drawings: shading a disc takes far longer than ringing a feature,
// so a new selection costs one copy and a ring.
struct MapCache {
  MapSize size;
  MapView view = MapView::Eye;
  MapImage discs[2];  // by MoonSide; empty until first drawn
};

// Draws `state` (from mapState) into `image`, sized to the map's pixels.
void drawMap(MapCache& cache, const MapState& state, MapImage& image);

}  // namespace parlomat
