#include "logic/map/map_drawing.h"

#include <algorithm>
#include <cmath>

#include "logic/map/disc_shading.h"

namespace parlomat {
namespace {

// The ring's width and the dark halo each side of it, in logical pixels.
constexpr double kRingWidth = 1.5, kHaloWidth = 1, kHaloStrength = 0.6;
// How far each arm of a small feature's cross reaches from its centre.
constexpr double kCrossArm = 2;

// Lays the ring colour over `pixel` with `cover`, and the halo with
// `haloCover`, both 0 to 1.
void paint(uint32_t& pixel, double cover, double haloCover) {
  if (haloCover > 0) pixel = blendPixel(pixel, kMapHalo, haloCover * kHaloStrength);
  if (cover > 0) pixel = blendPixel(pixel, kMapRing, cover);
}

// Coverage of a pixel by a band of half-width `half` at distance `off` from
// its middle line.
double bandCover(double off, double half) {
  return std::clamp(half + 0.5 - std::fabs(off), 0.0, 1.0);
}

void drawRing(MapImage& image, const FeatureMark& mark, double scale) {
  const double half = kRingWidth * scale / 2, haloHalf = half + kHaloWidth * scale;
  const double outer = mark.radius + haloHalf + 1, inner = mark.radius - haloHalf - 1;
  const int top = std::max(0, int(std::floor(mark.y - outer)));
  const int bottom = std::min(image.height, int(std::ceil(mark.y + outer)));
  for (int py = top; py < bottom; ++py) {
    const double dy = py + 0.5 - mark.y;
    if (std::fabs(dy) >= outer) continue;
    const double reach = std::sqrt(outer * outer - dy * dy);
    // Within the inner circle nothing is painted: skip its pixels.
    const double hole = std::fabs(dy) < inner ? std::sqrt(inner * inner - dy * dy) : 0;
    const int left = std::max(0, int(std::floor(mark.x - reach)));
    const int right = std::min(image.width, int(std::ceil(mark.x + reach)));
    for (int px = left; px < right; ++px) {
      const double dx = px + 0.5 - mark.x;
      if (std::fabs(dx) < hole - 1) {
        px = int(std::floor(mark.x + hole - 1));
        continue;
      }
      const double off = std::sqrt(dx * dx + dy * dy) - mark.radius;
      paint(image.pixels[size_t(py) * size_t(image.width) + size_t(px)], bandCover(off, half),
            bandCover(off, haloHalf));
    }
  }
}

// How much of the pixel [p, p+1) lies in [from, to].
double overlap(int p, double from, double to) {
  return std::clamp(std::min(p + 1.0, to) - std::max(double(p), from), 0.0, 1.0);
}

// A plus sign on the feature's centre, for one too small to see: its bars
// whole pixels wide and long for crisp edges, an odd width centred on a
// pixel, an even one on a corner (at most half a pixel from the centre).
void drawCross(MapImage& image, const FeatureMark& mark, double scale) {
  const int thick = std::max(1, int(std::lround(scale)));
  const double x = thick % 2 ? std::floor(mark.x) + 0.5 : std::round(mark.x);
  const double y = thick % 2 ? std::floor(mark.y) + 0.5 : std::round(mark.y);
  const double half = thick / 2.0, arm = std::round(kCrossArm * scale) + half;
  const double haloHalf = half + thick, haloArm = arm + thick;
  const int top = std::max(0, int(std::floor(y - haloArm)));
  const int bottom = std::min(image.height, int(std::ceil(y + haloArm)));
  const int left = std::max(0, int(std::floor(x - haloArm)));
  const int right = std::min(image.width, int(std::ceil(x + haloArm)));
  // A pixel's cover by the cross: the larger of its two bars'.
  auto cover = [&](int px, int py, double length, double width) {
    const double across = overlap(px, x - length, x + length) * overlap(py, y - width, y + width);
    const double upright = overlap(px, x - width, x + width) * overlap(py, y - length, y + length);
    return std::max(across, upright);
  };
  for (int py = top; py < bottom; ++py) {
    for (int px = left; px < right; ++px) {
      paint(image.pixels[size_t(py) * size_t(image.width) + size_t(px)], cover(px, py, arm, half),
            cover(px, py, haloArm, haloHalf));
    }
  }
}

}  // namespace

void drawMap(MapCache& cache, const MapState& state, MapImage& image) {
  if (!(cache.size == state.size) || cache.view != state.view) {
    cache.size = state.size;
    cache.view = state.view;
    for (MapImage& disc : cache.discs) disc = {};
  }
  MapImage& disc = cache.discs[int(state.side)];
  if (disc.pixels.empty()) shadeDisc(state.side, state.view, state.size, disc);
  image.width = disc.width;
  image.height = disc.height;
  image.pixels = disc.pixels;
  if (!state.feature) return;
  drawRing(image, *state.feature, state.size.scale);
  if (state.feature->tooSmall) drawCross(image, *state.feature, state.size.scale);
}

}  // namespace parlomat
