#include "logic/map/disc_shading.h"

#include <algorithm>
#include <cmath>

#include "logic/map/map_letters.h"
#include "logic/map/moon_face.h"

namespace parlomat {
namespace {

// Draws `letter` centred on (x, y), each font pixel `zoom` image pixels
// square on whole pixels, so it stays crisp at any scale.
void drawLetter(MapImage& image, char letter, double x, double y, int zoom) {
  const int left = int(std::lround(x - kLetterWidth * zoom / 2.0));
  const int top = int(std::lround(y - kLetterHeight * zoom / 2.0));
  const auto& rows = letterRows(letter);
  for (int row = 0; row < kLetterHeight * zoom; ++row) {
    const int py = top + row;
    if (py < 0 || py >= image.height) continue;
    for (int column = 0; column < kLetterWidth * zoom; ++column) {
      const int px = left + column;
      if (px < 0 || px >= image.width) continue;
      if (rows[row / zoom] >> (kLetterWidth - 1 - column / zoom) & 1) {
        image.pixels[size_t(py) * size_t(image.width) + size_t(px)] = kMapLetters;
      }
    }
  }
}

}  // namespace

void shadeDisc(MoonSide side, MapView view, const MapSize& size, MapImage& image) {
  const MapDisc disc = mapDisc(size);
  const ViewFlips flips = viewFlips(view);
  const double centre = centreLongitude(side);
  image.width = mapPixelsWide(size);
  image.height = mapPixelsHigh(size);
  image.pixels.assign(size_t(image.width) * size_t(image.height), kMapSky);
  auto pixel = [&](int x, int y) -> uint32_t& {
    return image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
  };
  // The disc's middle lines fall on the image's, so a pixel and its mirror
  // images across them lie at the same distances from the centre: the
  // projection is worked out for the top left quarter and used for all four.
  const double reach = disc.radius + 1;  // the edge's half pixel included
  for (int py = std::max(0, int(std::floor(disc.y - reach))); py + 0.5 <= disc.y; ++py) {
    const double up = disc.y - (py + 0.5);
    if (up >= reach) continue;
    const int rows[2] = {py, image.height - 1 - py};
    const double halfChord = std::sqrt(reach * reach - up * up);
    for (int px = std::max(0, int(std::floor(disc.x - halfChord))); px + 0.5 <= disc.x; ++px) {
      const double across = disc.x - (px + 0.5);
      const double distance = std::sqrt(across * across + up * up);
      // The share of the pixel inside the limb, for a smooth edge.
      const double inside = std::clamp(disc.radius - distance + 0.5, 0.0, 1.0);
      if (inside == 0) continue;
      // The limb's pixels show the surface at the limb.
      const double toUnit = 1 / std::max(disc.radius, distance);
      const SurfacePoint quarter = surfaceAt(across * toUnit, up * toUnit);
      const int columns[2] = {px, image.width - 1 - px};
      for (int down = 0; down < 2; ++down) {
        if (down && rows[1] == rows[0]) break;
        for (int right = 0; right < 2; ++right) {
          if (right && columns[1] == columns[0]) break;
          // Left and up from the centre are negative steps.
          const double east = quarter.longitude * flips.east * (right ? 1 : -1);
          const double north = quarter.latitude * flips.north * (down ? 1 : -1);
          const double grey = moonFaceGrey(north, wrapLongitude(centre + east));
          const uint32_t ground = greyPixel(int(grey + 0.5));
          pixel(columns[right], rows[down]) =
              inside == 1 ? ground : blendPixel(kMapSky, ground, inside);
        }
      }
    }
  }
  // The letters sit in the band round the disc, their size a whole multiple
  // of the font's for crisp edges.
  const int zoom = std::max(1, int(std::lround(size.scale)));
  const double away = disc.radius + kMapMargin * size.scale / 2;
  const bool northUp = flips.north < 0, eastRight = flips.east > 0;
  drawLetter(image, northUp ? 'N' : 'S', disc.x, disc.y - away, zoom);
  drawLetter(image, northUp ? 'S' : 'N', disc.x, disc.y + away, zoom);
  drawLetter(image, eastRight ? 'W' : 'E', disc.x - away, disc.y, zoom);
  drawLetter(image, eastRight ? 'E' : 'W', disc.x + away, disc.y, zoom);
}

}  // namespace parlomat
