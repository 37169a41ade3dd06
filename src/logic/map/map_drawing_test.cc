#include "logic/map/map_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "logic/map/map_letters.h"
#include "logic/map/moon_face.h"

namespace parlomat {
namespace {

constexpr MapSize k1x{224, 224, 1}, k2x{224, 224, 2};
const MapFeature kCopernicus{9.6209, 339.9214, 96.0699};
const MapFeature kImbrium{34.7244, 345.0914, 1145.53};
const MapFeature kCrisium{16.1774, 59.1037, 555.921};
const MapFeature kHumorum{-24.4785, -38.5716, 419.669};
const MapFeature kMoscoviense{27.2816, 148.1225, 275.57};

int red(uint32_t pixel) { return int(pixel >> 16 & 0xff); }
int green(uint32_t pixel) { return int(pixel >> 8 & 0xff); }
int blue(uint32_t pixel) { return int(pixel & 0xff); }
// The surface: the same level in every channel (the sky and the ring have not).
bool isGround(uint32_t pixel) { return red(pixel) == green(pixel) && green(pixel) == blue(pixel); }
// The ring's colour, laid over the ground at the ring's edge or not.
bool isRing(uint32_t pixel) { return red(pixel) > green(pixel) + 60; }

MapState stateFor(const MapSize& size, MapView view, const MapFeature* feature) {
  MapState state;
  EXPECT_TRUE(mapState(size, view, feature, state).ok());
  return state;
}

MapImage draw(const MapSize& size, MapView view, const MapFeature* feature) {
  MapCache cache;
  MapImage image;
  drawMap(cache, stateFor(size, view, feature), image);
  return image;
}

uint32_t pixelAt(const MapImage& image, double x, double y) {
  return image.at(int(std::floor(x)), int(std::floor(y)));
}

TEST(MapDrawing, ImageHasTheMapsPixels) {
  const MapImage image = draw(MapSize{300, 200, 1.5}, MapView::Eye, nullptr);
  EXPECT_EQ(image.width, 450);
  EXPECT_EQ(image.height, 300);
  EXPECT_EQ(image.pixels.size(), size_t(450 * 300));
  EXPECT_EQ(image.at(0, 0), kMapSky);
  EXPECT_EQ(image.at(449, 299), kMapSky);
}

// Along both axes, the last pixel inside the limb shows the ground and the
// first beyond it is sky, at the radius the state gives.
TEST(MapDrawing, LimbIsWhereTheRadiusSays) {
  for (const MapSize& size : {k1x, k2x}) {
    for (MapView view : {MapView::Eye, MapView::Inverted, MapView::Mirrored}) {
      const MapState state = stateFor(size, view, nullptr);
      MapCache cache;
      MapImage image;
      drawMap(cache, state, image);
      const int cx = int(state.disc.x), cy = int(state.disc.y), r = int(state.disc.radius);
      SCOPED_TRACE(mapStateText(state));
      EXPECT_TRUE(isGround(image.at(cx + r - 1, cy)));
      EXPECT_EQ(image.at(cx + r, cy), kMapSky);
      EXPECT_TRUE(isGround(image.at(cx - r, cy)));
      EXPECT_EQ(image.at(cx - r - 1, cy), kMapSky);
      EXPECT_TRUE(isGround(image.at(cx, cy + r - 1)));
      EXPECT_EQ(image.at(cx, cy + r), kMapSky);
      EXPECT_TRUE(isGround(image.at(cx, cy - r)));
      EXPECT_EQ(image.at(cx, cy - r - 1), kMapSky);
      // Halfway out on a diagonal: ground; past the limb there: sky.
      const double d = state.disc.radius / std::numbers::sqrt2;
      EXPECT_TRUE(isGround(pixelAt(image, cx + d - 1, cy + d - 1)));
      EXPECT_EQ(pixelAt(image, cx + d + 2, cy - d - 2), kMapSky);
    }
  }
}

// The ring's pixels lie where the state puts the feature, at its radius,
// and nowhere inside or just outside it.
TEST(MapDrawing, RingIsWhereTheStateSays) {
  for (const MapSize& size : {k1x, k2x}) {
    for (MapView view : {MapView::Eye, MapView::Inverted, MapView::Mirrored}) {
      const MapState state = stateFor(size, view, &kImbrium);
      SCOPED_TRACE(mapStateText(state));
      MapCache cache;
      MapImage image;
      drawMap(cache, state, image);
      const FeatureMark& mark = *state.feature;
      for (int degrees = 0; degrees < 360; degrees += 15) {
        SCOPED_TRACE(degrees);
        const double c = std::cos(degrees * std::numbers::pi / 180);
        const double s = std::sin(degrees * std::numbers::pi / 180);
        auto at = [&](double distance) {
          return pixelAt(image, mark.x + distance * c, mark.y + distance * s);
        };
        EXPECT_TRUE(isRing(at(mark.radius)));
        EXPECT_FALSE(isRing(at(mark.radius - 4 * size.scale)));
        EXPECT_FALSE(isRing(at(mark.radius + 4 * size.scale)));
      }
      EXPECT_TRUE(isGround(pixelAt(image, mark.x, mark.y)));
    }
  }
}

// A feature too small to see: a cross on its centre and the smallest ring,
// with a gap between them.
TEST(MapDrawing, SmallFeatureGetsACrossAndTheSmallestRing) {
  for (const MapSize& size : {k1x, k2x}) {
    for (MapView view : {MapView::Eye, MapView::Inverted, MapView::Mirrored}) {
      const MapState state = stateFor(size, view, &kCopernicus);
      SCOPED_TRACE(mapStateText(state));
      const MapImage image = [&] {
        MapCache cache;
        MapImage drawn;
        drawMap(cache, state, drawn);
        return drawn;
      }();
      const FeatureMark& mark = *state.feature;
      ASSERT_TRUE(mark.tooSmall);
      EXPECT_TRUE(isRing(pixelAt(image, mark.x, mark.y)));
      for (const std::pair<int, int>& step : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        auto at = [&](double distance) {
          return pixelAt(image, mark.x + step.first * distance, mark.y + step.second * distance);
        };
        EXPECT_TRUE(isRing(at(1.5 * size.scale)));  // the cross's arm
        EXPECT_FALSE(isRing(at(3 * size.scale)));  // the gap
        EXPECT_TRUE(isRing(at(mark.radius)));
        EXPECT_FALSE(isRing(at(mark.radius + 2.5 * size.scale)));
      }
      // Between the arms, inside the ring: no cross.
      EXPECT_FALSE(isRing(pixelAt(image, mark.x + 2 * size.scale, mark.y + 2 * size.scale)));
    }
  }
}

// The disc shows the surface at the place the projection puts it: the
// maria where the gazetteer has them, in every view, on both sides. (Each
// of these is dark where the points mirrored across the equator or the
// meridian are bright, so a wrong flip shows.)
TEST(MapDrawing, DiscShowsTheSurfaceWhereTheProjectionPutsIt) {
  for (const MapSize& size : {k1x, k2x}) {
    for (MapView view : {MapView::Eye, MapView::Inverted, MapView::Mirrored}) {
      MapCache cache;
      MapImage image;
      for (const MapFeature* mare : {&kCrisium, &kHumorum, &kMoscoviense}) {
        const MapState state = stateFor(size, view, mare);
        SCOPED_TRACE(mapStateText(state));
        drawMap(cache, state, image);
        const uint32_t pixel = pixelAt(image, state.feature->x, state.feature->y);
        ASSERT_TRUE(isGround(pixel));
        EXPECT_NEAR(green(pixel), moonFaceGrey(mare->latitude, mare->longitude), 20);
      }
    }
  }
}

// The letter drawn in a box of the font's size times `zoom` centred on
// (x, y), read back: true where a pixel has the letters' colour.
bool showsLetter(const MapImage& image, char letter, double x, double y, int zoom) {
  const int left = int(std::lround(x - kLetterWidth * zoom / 2.0));
  const int top = int(std::lround(y - kLetterHeight * zoom / 2.0));
  const auto& rows = letterRows(letter);
  for (int row = 0; row < kLetterHeight * zoom; ++row) {
    for (int column = 0; column < kLetterWidth * zoom; ++column) {
      const bool ink = rows[row / zoom] >> (kLetterWidth - 1 - column / zoom) & 1;
      if ((image.at(left + column, top + row) == kMapLetters) != ink) return false;
    }
  }
  return true;
}

TEST(MapDrawing, LettersTellTheOrientationOfEachView) {
  struct {
    MapView view;
    const char* topBottomLeftRight;
  } const cases[] = {
      {MapView::Eye, "NSWE"},
      {MapView::Inverted, "SNEW"},
      {MapView::Mirrored, "NSEW"},
  };
  for (const MapSize& size : {k1x, k2x, MapSize{224, 224, 1.5}}) {
    for (const auto& c : cases) {
      const MapState state = stateFor(size, c.view, &kCopernicus);
      SCOPED_TRACE(mapStateText(state));
      MapCache cache;
      MapImage image;
      drawMap(cache, state, image);
      // Each letter in the middle of the band round the disc, at a whole
      // multiple of the font's size.
      const double away = state.disc.radius + 6 * size.scale;
      const int zoom = size.scale == 1 ? 1 : 2;
      const double x = state.disc.x, y = state.disc.y;
      EXPECT_TRUE(showsLetter(image, c.topBottomLeftRight[0], x, y - away, zoom));
      EXPECT_TRUE(showsLetter(image, c.topBottomLeftRight[1], x, y + away, zoom));
      EXPECT_TRUE(showsLetter(image, c.topBottomLeftRight[2], x - away, y, zoom));
      EXPECT_TRUE(showsLetter(image, c.topBottomLeftRight[3], x + away, y, zoom));
    }
  }
}

// The cache keeps the shaded disc: a new selection leaves no trace of the
// one before, and a new view or size shades the disc anew.
TEST(MapDrawing, CachedDiscCarriesNoOldRingAndFollowsViewAndSize) {
  MapCache cache;
  MapImage image;
  const MapState imbrium = stateFor(k1x, MapView::Eye, &kImbrium);
  drawMap(cache, imbrium, image);
  const FeatureMark old = *imbrium.feature;
  ASSERT_TRUE(isRing(pixelAt(image, old.x + old.radius, old.y)));

  drawMap(cache, stateFor(k1x, MapView::Eye, &kCopernicus), image);
  EXPECT_FALSE(isRing(pixelAt(image, old.x + old.radius, old.y)));
  EXPECT_EQ(image.pixels, draw(k1x, MapView::Eye, &kCopernicus).pixels);

  // Over to the far side and back.
  drawMap(cache, stateFor(k1x, MapView::Eye, &kMoscoviense), image);
  EXPECT_EQ(image.pixels, draw(k1x, MapView::Eye, &kMoscoviense).pixels);
  drawMap(cache, stateFor(k1x, MapView::Eye, nullptr), image);
  EXPECT_EQ(image.pixels, draw(k1x, MapView::Eye, nullptr).pixels);

  drawMap(cache, stateFor(k1x, MapView::Inverted, nullptr), image);
  EXPECT_EQ(image.pixels, draw(k1x, MapView::Inverted, nullptr).pixels);
  drawMap(cache, stateFor(k2x, MapView::Inverted, nullptr), image);
  EXPECT_EQ(image.width, 448);
  EXPECT_EQ(image.pixels, draw(k2x, MapView::Inverted, nullptr).pixels);
}

// A ring reaching past the map's edge is cut there.
TEST(MapDrawing, RingPastTheEdgeIsCut) {
  const MapFeature huge{0, 80, 3000};
  const MapState state = stateFor(MapSize{64, 64, 1}, MapView::Eye, &huge);
  ASSERT_GT(state.feature->x + state.feature->radius, 64);
  MapCache cache;
  MapImage image;
  drawMap(cache, state, image);
  EXPECT_EQ(image.pixels.size(), size_t(64 * 64));
  EXPECT_TRUE(isRing(pixelAt(image, state.feature->x - state.feature->radius, state.feature->y)));
}

}  // namespace
}  // namespace parlomat
