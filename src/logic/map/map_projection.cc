/*
 * Places a gazetteer feature on the map image. checkMapSize and checkFeature refuse what cannot be
 * drawn. For inputs that pass, mapDisc fits the disc inside the letters' band, sideOf picks the
 * hemisphere, and markFeature projects the feature orthographically onto that side's disc, applies
 * the view's flips and sizes the ring. surfaceAt runs the projection backwards, from a point of
 * the unit disc to degrees.
 */
#include "logic/map/map_projection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace parlomat {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

std::string number(double value) {
  char text[32];
  snprintf(text, sizeof text, "%g", value);
  return text;
}

}  // namespace

double wrapLongitude(double degrees) {
  // Most are in range or one turn out: no division for them.
  if (degrees >= -180 && degrees < 180) return degrees;
  if (degrees >= 180 && degrees < 540) return degrees - 360;
  // fmod keeps the sign of its first argument: for -390, fmod(-210, 360) is -210, lifted to 150,
  // so the result is -30.
  const double wrapped = std::fmod(degrees + 180, 360);
  return (wrapped < 0 ? wrapped + 360 : wrapped) - 180;
}

double centreLongitude(MoonSide side) { return side == MoonSide::Near ? 0 : 180; }

ViewFlips viewFlips(MapView view) {
  switch (view) {
    case MapView::Eye:
      return {1, -1};
    case MapView::Inverted:
      return {-1, 1};
    case MapView::Mirrored:
      return {-1, -1};
  }
  return {1, -1};
}

int mapPixelsWide(const MapSize& size) { return int(std::lround(size.width * size.scale)); }
int mapPixelsHigh(const MapSize& size) { return int(std::lround(size.height * size.scale)); }

Status checkMapSize(const MapSize& size) {
  // Checked before the range because every comparison with NaN is false, so a NaN scale would slip
  // past the bounds below.
  if (!std::isfinite(size.scale)) return Status(Status::BadInput, "map scale is not a number");
  if (size.scale < kMinMapScale || size.scale > kMaxMapScale) {
    return Status(Status::BadInput, "map scale " + number(size.scale) + " is not between " +
                                        number(kMinMapScale) + " and " + number(kMaxMapScale));
  }
  for (int side : {size.width, size.height}) {
    if (side < kMinMapSide || side > kMaxMapSide) {
      return Status(Status::BadInput, "map side " + std::to_string(side) + " is not between " +
                                          std::to_string(kMinMapSide) + " and " +
                                          std::to_string(kMaxMapSide) + " pixels");
    }
  }
  // Sides and scale are bounded by now, so the products fit an int; 1024 at scale 2.5 is 2560
  // pixels and is refused.
  if (mapPixelsWide(size) > kMaxMapPixels || mapPixelsHigh(size) > kMaxMapPixels) {
    return Status(Status::BadInput, "map of " + std::to_string(size.width) + " x " +
                                        std::to_string(size.height) + " at scale " +
                                        number(size.scale) + " is over " +
                                        std::to_string(kMaxMapPixels) + " pixels a side");
  }
  return {};
}

Status checkFeature(const MapFeature& feature) {
  if (!std::isfinite(feature.latitude) || !std::isfinite(feature.longitude) ||
      !std::isfinite(feature.diameterKm)) {
    return Status(Status::BadInput, "a feature's position or diameter is not a number");
  }
  // Longitude needs no bound because markFeature wraps any finite value; a diameter of 0 passes
  // and gets the smallest ring.
  if (std::fabs(feature.latitude) > 90) {
    return Status(Status::BadInput,
                  "latitude " + number(feature.latitude) + " is beyond the poles");
  }
  if (feature.diameterKm < 0 || feature.diameterKm > 2 * kMoonRadiusKm) {
    return Status(Status::BadInput, "diameter " + number(feature.diameterKm) +
                                        " km is not between 0 and the Moon's " +
                                        number(2 * kMoonRadiusKm) + " km");
  }
  return {};
}

MapDisc mapDisc(const MapSize& size) {
  const double wide = mapPixelsWide(size), high = mapPixelsHigh(size);
  // The shorter side sets the radius: 300 x 200 at scale 2 is 600 x 400 pixels, so the radius is
  // 200 - 24 = 176.
  return {wide / 2, high / 2, std::min(wide, high) / 2 - kMapMargin * size.scale};
}

MoonSide sideOf(const MapFeature& feature) {
  // The poles lie on the near hemisphere's edge, so on it.
  const bool onNear =
      std::fabs(feature.latitude) == 90 || std::fabs(wrapLongitude(feature.longitude)) <= 90;
  return onNear ? MoonSide::Near : MoonSide::Far;
}

FeatureMark markFeature(const MapFeature& feature, MapView view, const MapSize& size) {
  const MapDisc disc = mapDisc(size);
  const double latitude = feature.latitude * kDegree;
  const double fromCentre =
      wrapLongitude(feature.longitude - centreLongitude(sideOf(feature))) * kDegree;
  const ViewFlips flips = viewFlips(view);
  // Unit-disc coordinates before the flips; image y grows downward, which Eye's north flip of -1
  // undoes. 30 east at 1x gives x = 112 + 100 * 0.5 = 162.
  const double east = std::cos(latitude) * std::sin(fromCentre), north = std::sin(latitude);
  FeatureMark mark{disc.x + disc.radius * east * flips.east,
                   disc.y + disc.radius * north * flips.north,
                   disc.radius * feature.diameterKm / 2 / kMoonRadiusKm, false};
  // The ring takes the disc's share of the Moon: 347.48 km gives 100 * 173.74 / 1737.4 = 10
  // pixels. Below 5 times the scale it is raised and marked too small.
  if (mark.radius < kMinMarkRadius * size.scale) {
    mark.radius = kMinMarkRadius * size.scale;
    mark.tooSmall = true;
  }
  return mark;
}

SurfacePoint surfaceAt(double east, double north) {
  // toward is the depth of the point facing the viewer; the max keeps rounding just past the limb
  // out of sqrt, and the clamp keeps asin in its domain. At (0.5, 0) toward is 0.866, so the
  // longitude is atan2(0.5, 0.866) = 30.
  const double toward = std::sqrt(std::max(0.0, 1 - east * east - north * north));
  return {std::asin(std::clamp(north, -1.0, 1.0)) / kDegree, std::atan2(east, toward) / kDegree};
}

}  // namespace parlomat
