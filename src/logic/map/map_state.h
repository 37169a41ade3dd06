// What the map shows: which disc, in which view, where the selected feature
// is ringed; as the headless transcript prints it, and the caption the
// program shows under the map.
#pragma once

#include <optional>
#include <string>

#include "logic/base/status.h"
#include "logic/map/map_projection.h"

namespace parlomat {

struct MapState {
  MapSize size;
  MapView view = MapView::Eye;
  MoonSide side = MoonSide::Near;  // the feature's side; the near side with none
  MapDisc disc;
  std::optional<FeatureMark> feature;
  bool operator==(const MapState&) const = default;
};

// The map at `size` in `view` with `feature` (none: nullptr) ringed.
// Status::BadInput, saying why, for a size or feature the map cannot take
// (see checkMapSize, checkFeature); `state` is then unchanged.
Status mapState(const MapSize& size, MapView view, const MapFeature* feature, MapState& state);

// One line, numbers rounded to whole pixels:
//   "map near eye disc 112,112 r100 feature 78,95 r5 small"
// ("small": the smallest ring, with a cross; no "feature ..." with none).
std::string mapStateText(const MapState& state);

// The disc's orientation in words, e.g. "Near side, north up".
const char* mapCaption(MoonSide side, MapView view);

}  // namespace parlomat
