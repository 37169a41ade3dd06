/*
 * Builds the map's state from a size, view and optional feature once both pass their checks. It
 * then turns a state into one transcript line, and a side and view into a caption.
 */
#include "logic/map/map_state.h"

#include <cmath>

namespace parlomat {
namespace {

const char* viewName(MapView view) {
  switch (view) {
    case MapView::Eye:
      return "eye";
    case MapView::Inverted:
      return "inverted";
    case MapView::Mirrored:
      return "mirrored";
  }
  // Reached only for a value outside the three views; the line then has no view word.
  return "";
}

// lround rounds half away from zero, so 99.5 pixels prints as 100.
std::string whole(double pixels) { return std::to_string(std::lround(pixels)); }

}  // namespace

Status mapState(const MapSize& size, MapView view, const MapFeature* feature, MapState& state) {
  if (Status status = checkMapSize(size); !status.ok()) return status;
  if (feature) {
    if (Status status = checkFeature(*feature); !status.ok()) return status;
  }
  // Assigning the whole record clears any feature left from an earlier state when none is given.
  // The mark is filled in only after both checks have passed.
  state = {size, view, feature ? sideOf(*feature) : MoonSide::Near, mapDisc(size), std::nullopt};
  if (feature) state.feature = markFeature(*feature, view, size);
  return {};
}

std::string mapStateText(const MapState& state) {
  std::string text = "map ";
  text += state.side == MoonSide::Near ? "near " : "far ";
  text += viewName(state.view);
  text += " disc " + whole(state.disc.x) + "," + whole(state.disc.y) + " r" +
          whole(state.disc.radius);
  if (state.feature) {
    const FeatureMark& mark = *state.feature;
    text += " feature " + whole(mark.x) + "," + whole(mark.y) + " r" + whole(mark.radius);
    if (mark.tooSmall) text += " small";
  }
  return text;
}

const char* mapCaption(MoonSide side, MapView view) {
  const bool onNear = side == MoonSide::Near;
  switch (view) {
    case MapView::Eye:
      return onNear ? "Near side, north up" : "Far side, north up";
    case MapView::Inverted:
      return onNear ? "Near side, south up" : "Far side, south up";
    case MapView::Mirrored:
      return onNear ? "Near side, north up, mirrored" : "Far side, north up, mirrored";
  }
  return "";
}

}  // namespace parlomat
