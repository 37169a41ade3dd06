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

// Checks `shown` (0xRRGGBB, rows from the top, the expected image's size)
// against the map expected for `name`: pixel for pixel, and apart from the
// drawing, a ring where the projection puts the name (on the side its
// longitude says) or none at all for a name with no place.
void expectShownAsChosen(const ChosenMap& expected, const std::vector<uint32_t>& shown, const LibraryName& name);

// The screenshot's name for `name` in view `view` (0 for the first).
std::string shotName(const LibraryName& name, int view);

}  // namespace parlomat
