// Where a lunar feature lies on the map: the Moon's near or far side as a
// disc in orthographic projection, seen as the eye, a reflector or a
// refractor with a star diagonal shows it. Pure functions of plain records;
// positions are in the map image's pixels, where pixel (i, j) covers
// [i, i+1) x [j, j+1).
#pragma once

#include <cstdint>

#include "logic/base/status.h"

namespace parlomat {

inline constexpr double kMoonRadiusKm = 1737.4;

// The near side is centred on latitude 0, longitude 0 (mean libration), the
// far side on longitude 180; a feature whose centre is not on the near
// hemisphere is shown on the far side.
enum class MoonSide : uint8_t { Near, Far };

// Eye: north up, east (positive longitude) to the right, so Mare Crisium is
// on the right. Inverted: turned half round, south up (a reflector).
// Mirrored: north up, east and west swapped (a refractor with a diagonal).
enum class MapView : uint8_t { Eye, Inverted, Mirrored };

// The map's size in the back-end's logical pixels and its scale factor
// (device pixels per logical pixel); the image is that many times larger.
struct MapSize {
  int width = 0;
  int height = 0;
  double scale = 1;
  bool operator==(const MapSize&) const = default;
};

// What the map accepts: a side of 64 to 1024 logical pixels, a scale of 1
// to 4, and at most 2048 image pixels a side.
inline constexpr int kMinMapSide = 64, kMaxMapSide = 1024, kMaxMapPixels = 2048;
inline constexpr double kMinMapScale = 1, kMaxMapScale = 4;

// The letters N, S, E, W stand in a band this wide (logical pixels) round
// the disc.
inline constexpr int kMapMargin = 12;

// A feature too small to see at the map's size is ringed at this radius
// (logical pixels), with a cross at its centre.
inline constexpr double kMinMarkRadius = 5;

// A feature as the gazetteer gives it: degrees, latitude north positive,
// longitude east positive (any turn: 340 is -20), diameter in km.
struct MapFeature {
  double latitude = 0;
  double longitude = 0;
  double diameterKm = 0;
};

// The disc: centre and radius in image pixels.
struct MapDisc {
  double x = 0, y = 0, radius = 0;
  bool operator==(const MapDisc&) const = default;
};

// A feature's ring: centre and radius in image pixels; `tooSmall` when the
// feature is smaller than the smallest ring, which is drawn with a cross.
struct FeatureMark {
  double x = 0, y = 0, radius = 0;
  bool tooSmall = false;
  bool operator==(const FeatureMark&) const = default;
};

// The map's image size in pixels for `size`.
int mapPixelsWide(const MapSize& size);
int mapPixelsHigh(const MapSize& size);

// Status::BadInput, saying why, when the map cannot be drawn at `size`.
Status checkMapSize(const MapSize& size);
// Status::BadInput, saying why, for a latitude beyond the poles, a diameter
// below 0 or above the Moon's, or a number that is not finite.
Status checkFeature(const MapFeature& feature);

// For a checked size and feature:
MapDisc mapDisc(const MapSize& size);
MoonSide sideOf(const MapFeature& feature);
FeatureMark markFeature(const MapFeature& feature, MapView view, const MapSize& size);

// How a view turns directions in the image into directions on the Moon:
// a step right is `east` steps east, a step down `north` steps north (each
// 1 or -1).
struct ViewFlips {
  int east, north;
};
ViewFlips viewFlips(MapView view);

// The longitude a side's disc is centred on: 0 or 180.
double centreLongitude(MoonSide side);
// `degrees` turned into [-180, 180).
double wrapLongitude(double degrees);

// The point of the surface a disc shows at (east, north) in unit disc
// coordinates (the centre 0, 0, the limb at distance 1; east * east +
// north * north <= 1): degrees of latitude, and of longitude from the
// disc's centre.
struct SurfacePoint {
  double latitude = 0, longitude = 0;
};
SurfacePoint surfaceAt(double east, double north);

}  // namespace parlomat
