// What the learner's dialog shows of a chosen name with its map on, worked
// out with the map's own functions, for the back-ends' tests of the real
// program: they compare it with the screen's pixels.
#pragma once

#include <string>
#include <vector>

#include "logic/map/map_drawing.h"
#include "platform/platform.h"
#include "program_in_library.h"

namespace parlomat {

// A near-side crater, a far-side one and a name the gazetteer does not know.
extern const std::vector<LibraryName> kMapNames;

// The views in the order of the view drop-down.
inline constexpr MapView kMapViews[] = {MapView::Eye, MapView::Inverted, MapView::Mirrored};

struct ChosenMap {
  MapState state;
  MapImage image;
  std::string caption;  // Windows-1252
};

// The map of `name` in `view` at `area`, as the program should draw it.
ChosenMap chosenMap(const PictureArea& area, MapView view, const LibraryName& name);

// Where `shown` (0xRRGGBB, rows from the top, `image`'s size) differs from
// `image`: "" when nowhere, else how many pixels and the first of them.
std::string mapDifference(const MapImage& image, const std::vector<uint32_t>& shown);

// Whether a pixel of the ring's colour lies within a pixel of (x, y).
bool ringShownNear(const std::vector<uint32_t>& shown, int width, int height, double x, double y);
// Whether any pixel is of the ring's colour.
bool ringShownAnywhere(const std::vector<uint32_t>& shown);

}  // namespace parlomat
