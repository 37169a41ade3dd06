/*
 * Checks the projection through mapState, which checks its inputs and fills a MapState. The tests
 * cover hand-worked positions for each view, side and scale, the disc's fit inside the letters'
 * band, and real gazetteer features in every view. They also cover the ring's floor at the
 * smallest radius, the refusal message for each bad size or feature, and the one-line transcript
 * and caption. Expected pixels follow from the formulas in the comments above each table, so a
 * changed convention shows as a mismatch of numbers.
 */
#include "logic/map/map_projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "logic/map/map_state.h"

namespace parlomat {
namespace {

// A 224-pixel map: at scale 1 the disc is centred on 112,112 with radius
// 100 (224 / 2 less the 12-pixel band for the letters); at scale 2 on
// 224,224 with radius 200; at 1.5 on 168,168 with radius 150.
constexpr MapSize k1x{224, 224, 1}, k2x{224, 224, 2}, k15x{224, 224, 1.5};

// One hand-worked placement: latitude and longitude of a feature with zero diameter, the view and
// size it is drawn at, and the side and image centre (x, y) it must land on. `what` names the case
// in the failure trace.
struct ProjectionCase {
  const char* what;
  double latitude, longitude;
  MapView view;
  MapSize size;
  MoonSide side;
  double x, y;
};

// Worked out by hand: x = R cos(lat) sin(lon - centre), y = R sin(lat),
// then the view's flips (image y grows downwards).
const ProjectionCase kCases[] = {
    {"centre", 0, 0, MapView::Eye, k1x, MoonSide::Near, 112, 112},
    {"east limb", 0, 90, MapView::Eye, k1x, MoonSide::Near, 212, 112},
    {"west limb", 0, -90, MapView::Eye, k1x, MoonSide::Near, 12, 112},
    {"north pole", 90, 0, MapView::Eye, k1x, MoonSide::Near, 112, 12},
    {"south pole", -90, 0, MapView::Eye, k1x, MoonSide::Near, 112, 212},
    {"north pole given the far side's longitude", 90, 180, MapView::Eye, k1x, MoonSide::Near, 112,
     12},
    {"30 north", 30, 0, MapView::Eye, k1x, MoonSide::Near, 112, 62},
    {"30 east", 0, 30, MapView::Eye, k1x, MoonSide::Near, 162, 112},
    {"30 west as 330 east", 0, 330, MapView::Eye, k1x, MoonSide::Near, 62, 112},
    {"30 west as -390", 0, -390, MapView::Eye, k1x, MoonSide::Near, 62, 112},
    {"60 north on the east limb", 60, 90, MapView::Eye, k1x, MoonSide::Near, 162, 25.397},
    {"30 east inverted", 0, 30, MapView::Inverted, k1x, MoonSide::Near, 62, 112},
    {"30 north inverted", 30, 0, MapView::Inverted, k1x, MoonSide::Near, 112, 162},
    {"north pole inverted", 90, 0, MapView::Inverted, k1x, MoonSide::Near, 112, 212},
    {"30 east mirrored", 0, 30, MapView::Mirrored, k1x, MoonSide::Near, 62, 112},
    {"30 north mirrored", 30, 0, MapView::Mirrored, k1x, MoonSide::Near, 112, 62},
    {"far centre", 0, 180, MapView::Eye, k1x, MoonSide::Far, 112, 112},
    {"far 150 east", 0, 150, MapView::Eye, k1x, MoonSide::Far, 62, 112},
    {"far 150 west", 0, 210, MapView::Eye, k1x, MoonSide::Far, 162, 112},
    {"far 30 north", 30, 180, MapView::Eye, k1x, MoonSide::Far, 112, 62},
    {"just past the east limb", 0, 90.5, MapView::Eye, k1x, MoonSide::Far, 12.004, 112},
    {"just past the west limb", 0, -90.5, MapView::Eye, k1x, MoonSide::Far, 211.996, 112},
    {"far 150 east inverted", 0, 150, MapView::Inverted, k1x, MoonSide::Far, 162, 112},
    {"far 30 north inverted", 30, 180, MapView::Inverted, k1x, MoonSide::Far, 112, 162},
    {"far 150 east mirrored", 0, 150, MapView::Mirrored, k1x, MoonSide::Far, 162, 112},
    {"30 east at 2x", 0, 30, MapView::Eye, k2x, MoonSide::Near, 324, 224},
    {"north pole at 2x", 90, 0, MapView::Eye, k2x, MoonSide::Near, 224, 24},
    {"30 north inverted at 2x", 30, 0, MapView::Inverted, k2x, MoonSide::Near, 224, 324},
    {"far 150 east mirrored at 2x", 0, 150, MapView::Mirrored, k2x, MoonSide::Far, 324, 224},
    {"30 east at 1.5x", 0, 30, MapView::Eye, k15x, MoonSide::Near, 243, 168},
};

TEST(MapProjection, PlacesFeaturesAsWorkedOutByHand) {
  for (const ProjectionCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const MapFeature feature{c.latitude, c.longitude, 0};
    MapState state;
    ASSERT_TRUE(mapState(c.size, c.view, &feature, state).ok());
    // The side matters at the limb: 90.5 east lies past the near hemisphere. It is drawn on the
    // far disc at 90.5 - 180 = -89.5 degrees, giving x = 112 + 100 * sin(-89.5) = 12.004, at the
    // disc's left edge.
    EXPECT_EQ(state.side, c.side);
    ASSERT_TRUE(state.feature);
    EXPECT_NEAR(state.feature->x, c.x, 0.001);
    EXPECT_NEAR(state.feature->y, c.y, 0.001);
  }
}

TEST(MapProjection, DiscFillsTheMapLessTheLettersBand) {
  // At 1.5x the 224 sides become 336 pixels, so the centre is 168 and the radius 168 - 12 * 1.5 =
  // 150: the band grows with the scale.
  EXPECT_EQ(mapDisc(k1x), (MapDisc{112, 112, 100}));
  EXPECT_EQ(mapDisc(k2x), (MapDisc{224, 224, 200}));
  EXPECT_EQ(mapDisc(k15x), (MapDisc{168, 168, 150}));
  // A wide map: the disc in the middle, as high as the map allows.
  EXPECT_EQ(mapDisc(MapSize{300, 200, 2}), (MapDisc{300, 200, 176}));
  // The wide map's radius comes from the shorter side: 400 / 2 - 12 * 2 = 176, while the centre
  // stays at half of 600 and of 400.
  EXPECT_EQ(mapPixelsWide(MapSize{300, 200, 2}), 600);
  EXPECT_EQ(mapPixelsHigh(MapSize{300, 200, 2}), 400);
}

// Copernicus as the gazetteer gives it: 9.6209 N, 339.9214 E (20.0786 W),
// 96.07 km: cos(9.6209) sin(-20.0786) = -0.33848 and sin(9.6209) = 0.16713
// of the disc's radius; 48 km is 2.76 of 100 pixels, under the smallest ring.
TEST(MapProjection, CopernicusWhereTheGazetteerPutsItInEveryView) {
  const MapFeature copernicus{9.6209, 339.9214, 96.0699};
  struct {
    MapView view;
    MapSize size;
    double x, y, radius;
  } const cases[] = {
      {MapView::Eye, k1x, 78.152, 95.287, 5},       // west of the centre, north of it
      {MapView::Inverted, k1x, 145.848, 128.713, 5},
      {MapView::Mirrored, k1x, 145.848, 95.287, 5},
      {MapView::Eye, k2x, 156.304, 190.574, 10},
      {MapView::Inverted, k2x, 291.696, 257.426, 10},
      {MapView::Mirrored, k2x, 291.696, 190.574, 10},
  };
  // Inverted flips both axes about the centre, so 78.152 becomes 224 - 78.152 = 145.848 and 95.287
  // becomes 128.713. Mirrored flips only x.
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.view));
    SCOPED_TRACE(c.size.scale);
    MapState state;
    ASSERT_TRUE(mapState(c.size, c.view, &copernicus, state).ok());
    EXPECT_EQ(state.side, MoonSide::Near);
    ASSERT_TRUE(state.feature);
    EXPECT_NEAR(state.feature->x, c.x, 0.002);
    EXPECT_NEAR(state.feature->y, c.y, 0.002);
    // An exact comparison holds here because a too-small feature gets kMinMarkRadius times the
    // scale, 5 or 10, with no arithmetic left to round.
    EXPECT_EQ(state.feature->radius, c.radius);
    EXPECT_TRUE(state.feature->tooSmall);
  }
}

// Tsiolkovskiy, 20.3789 S, 128.9715 E, 184.39 km: 51.03 degrees west of the
// far side's centre, so x = cos(20.3789) sin(-51.0285) = -0.72880 and
// y = sin(-20.3789) = -0.34823; its 92.19 km radius is 5.306 pixels.
TEST(MapProjection, FarSideCraterOnTheFarDisc) {
  const MapFeature tsiolkovskiy{-20.3789, 128.9715, 184.389};
  MapState state;
  ASSERT_TRUE(mapState(k1x, MapView::Eye, &tsiolkovskiy, state).ok());
  EXPECT_EQ(state.side, MoonSide::Far);
  ASSERT_TRUE(state.feature);
  EXPECT_NEAR(state.feature->x, 39.120, 0.002);
  EXPECT_NEAR(state.feature->y, 146.823, 0.002);
  EXPECT_NEAR(state.feature->radius, 5.306, 0.001);
  // 5.306 pixels is just above the 5-pixel floor, so the true size stands; a diameter about 6
  // percent smaller would be raised to the floor.
  EXPECT_FALSE(state.feature->tooSmall);
}

// The ring has the feature's true diameter until that is smaller than the
// smallest ring (5 pixels at 1x, 10 at 2x).
TEST(MapProjection, RingRadiusIsTheTrueSizeOrTheSmallestRing) {
  struct {
    double diameterKm;
    MapSize size;
    double radius;
    bool tooSmall;
  } const cases[] = {
      {347.48, k1x, 10, false},  // a tenth of the Moon's radius: 10 of 100 pixels
      {347.48, k2x, 20, false},
      {180, k1x, 5.180, false},
      {170, k1x, 5, true},  // 4.89 pixels
      {170, k2x, 10, true},
      {260, k2x, 14.965, false},
      {0, k1x, 5, true},  // no diameter known
      {3474.8, k1x, 100, false},  // the whole Moon
  };
  // The radius is the disc's radius times half the diameter over 1737.4: 180 km gives 100 * 90 /
  // 1737.4 = 5.180, just clear of the floor. 260 km at 2x gives 200 * 130 / 1737.4 = 14.965, so
  // true sizes scale with the disc as the floor does.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.diameterKm);
    SCOPED_TRACE(c.size.scale);
    // Latitude 10 and longitude 10 keep every ring on the near side, so only the diameter and
    // scale vary.
    const MapFeature feature{10, 10, c.diameterKm};
    MapState state;
    ASSERT_TRUE(mapState(c.size, MapView::Eye, &feature, state).ok());
    ASSERT_TRUE(state.feature);
    EXPECT_NEAR(state.feature->radius, c.radius, 0.001);
    EXPECT_EQ(state.feature->tooSmall, c.tooSmall);
  }
}

TEST(MapProjection, RefusesWhatItCannotShowAndSaysWhy) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  struct {
    MapSize size;
    MapFeature feature;
    const char* message;
  } const cases[] = {
      {k1x, {90.5, 0, 10}, "latitude 90.5 is beyond the poles"},
      {k1x, {-91, 0, 10}, "latitude -91 is beyond the poles"},
      {k1x, {nan, 0, 10}, "a feature's position or diameter is not a number"},
      {k1x, {0, infinity, 10}, "a feature's position or diameter is not a number"},
      {k1x, {0, 0, nan}, "a feature's position or diameter is not a number"},
      {k1x, {0, 0, -1}, "diameter -1 km is not between 0 and the Moon's 3474.8 km"},
      {k1x, {0, 0, 3475}, "diameter 3475 km is not between 0 and the Moon's 3474.8 km"},
      {{63, 224, 1}, {}, "map side 63 is not between 64 and 1024 pixels"},
      {{224, 1025, 1}, {}, "map side 1025 is not between 64 and 1024 pixels"},
      {{224, 224, 0.5}, {}, "map scale 0.5 is not between 1 and 4"},
      {{224, 224, 4.5}, {}, "map scale 4.5 is not between 1 and 4"},
      {{224, 224, nan}, {}, "map scale is not a number"},
      {{1024, 224, 2.5}, {}, "map of 1024 x 224 at scale 2.5 is over 2048 pixels a side"},
  };
  // The size rows carry a default feature (0, 0 and 0 km), which checkFeature accepts, and the
  // feature rows a valid 1x size, so each row has one fault and its message alone is expected.
  // 1024 at 2.5 is 2560 pixels, over the 2048 bound.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    MapState state;
    state.side = MoonSide::Far;  // left as it was
    const Status status = mapState(c.size, MapView::Eye, &c.feature, state);
    EXPECT_EQ(status, Status::BadInput);
    EXPECT_EQ(status.message(), c.message);
    EXPECT_EQ(state.side, MoonSide::Far);
    EXPECT_FALSE(state.feature);
  }
  // The limits themselves are allowed.
  MapState state;
  // 64 by 1024 at scale 2 is 128 x 2048 pixels, exactly kMaxMapPixels, so that bound is inclusive.
  EXPECT_TRUE(mapState({64, 1024, 2}, MapView::Eye, nullptr, state).ok());
  // Latitude -90 is on the pole bound, 359.9 wraps to -0.1, and 3474.8 km is exactly twice the
  // Moon's radius. The map is 2048 x 1024 pixels, on the pixel bound.
  const MapFeature edge{-90, 359.9, 3474.8};
  EXPECT_TRUE(mapState({1024, 512, 2}, MapView::Eye, &edge, state).ok());
}

TEST(MapState, TranscriptLineAndCaption) {
  const MapFeature copernicus{9.6209, 339.9214, 96.0699};
  const MapFeature tsiolkovskiy{-20.3789, 128.9715, 184.389};
  const MapFeature imbrium{34.7244, 345.0914, 1145.53};
  struct {
    MapSize size;
    MapView view;
    const MapFeature* feature;
    const char* line;
    const char* caption;
  } const cases[] = {
      {k1x, MapView::Eye, nullptr, "map near eye disc 112,112 r100", "Near side, north up"},
      {k1x, MapView::Eye, &copernicus, "map near eye disc 112,112 r100 feature 78,95 r5 small",
       "Near side, north up"},
      {k1x, MapView::Inverted, &copernicus,
       "map near inverted disc 112,112 r100 feature 146,129 r5 small", "Near side, south up"},
      {k2x, MapView::Mirrored, &copernicus,
       "map near mirrored disc 224,224 r200 feature 292,191 r10 small",
       "Near side, north up, mirrored"},
      {k1x, MapView::Eye, &tsiolkovskiy, "map far eye disc 112,112 r100 feature 39,147 r5",
       "Far side, north up"},
      {k1x, MapView::Inverted, &tsiolkovskiy,
       "map far inverted disc 112,112 r100 feature 185,77 r5", "Far side, south up"},
      {k1x, MapView::Mirrored, &tsiolkovskiy,
       "map far mirrored disc 112,112 r100 feature 185,147 r5", "Far side, north up, mirrored"},
      {k2x, MapView::Eye, &imbrium, "map near eye disc 224,224 r200 feature 182,110 r66",
       "Near side, north up"},
  };
  for (const auto& c : cases) {
    MapState state;
    ASSERT_TRUE(mapState(c.size, c.view, c.feature, state).ok());
    // The line rounds to whole pixels: Copernicus at 78.152, 95.287 reads 78,95, and inverted at
    // 145.848, 128.713 reads 146,129. Tsiolkovskiy's 5.306 reads r5 without `small`, and Imbrium
    // at 2x, 200 * 572.765 / 1737.4 = 65.93, reads r66.
    EXPECT_EQ(mapStateText(state), c.line);
    // The caption is read from side and view alone: Inverted reads south up, and Mirrored keeps
    // north up but adds mirrored.
    EXPECT_STREQ(mapCaption(state.side, state.view), c.caption);
  }
}

}  // namespace
}  // namespace parlomat
