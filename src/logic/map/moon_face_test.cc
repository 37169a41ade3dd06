#include "logic/map/moon_face.h"

#include <gtest/gtest.h>

#include <string_view>

namespace parlomat {
namespace {

int pixel(int x, int y) {
  return kMoonFacePgm[kMoonFaceHeader.size() + size_t(y) * kMoonFaceWidth + size_t(x)];
}
// The latitude and longitude of a pixel's centre.
double latitudeOf(int y) { return 90 - (y + 0.5) * 180.0 / kMoonFaceHeight; }
double longitudeOf(int x) { return (x + 0.5) * 360.0 / kMoonFaceWidth - 180; }

TEST(MoonFace, IsTheFixedHeaderAndEveryPixel) {
  ASSERT_GE(kMoonFacePgm_size, kMoonFaceHeader.size());
  EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(kMoonFacePgm), kMoonFaceHeader.size()),
            kMoonFaceHeader);
  EXPECT_EQ(kMoonFacePgm_size, kMoonFaceHeader.size() + size_t(kMoonFaceWidth) * kMoonFaceHeight);
}

TEST(MoonFace, GreyAtPixelCentresAndBetweenThem) {
  for (auto [x, y] : {std::pair{0, 0}, {1023, 0}, {0, 511}, {1023, 511}, {511, 255}, {700, 200}}) {
    SCOPED_TRACE(x);
    SCOPED_TRACE(y);
    EXPECT_NEAR(moonFaceGrey(latitudeOf(y), longitudeOf(x)), pixel(x, y), 1e-9);
  }
  // Halfway between two pixels of a row, and across the date line, where
  // the last column meets the first.
  EXPECT_NEAR(moonFaceGrey(latitudeOf(200), (longitudeOf(700) + longitudeOf(701)) / 2),
              (pixel(700, 200) + pixel(701, 200)) / 2.0, 1e-9);
  EXPECT_NEAR(moonFaceGrey(latitudeOf(200), -180), (pixel(1023, 200) + pixel(0, 200)) / 2.0, 1e-9);
  // Beyond the last row's centres, towards the poles: the last row.
  EXPECT_NEAR(moonFaceGrey(90, longitudeOf(5)), pixel(5, 0), 1e-9);
  EXPECT_NEAR(moonFaceGrey(-90, longitudeOf(5)), pixel(5, 511), 1e-9);
}

// The picture is the right way round: the maria are dark where the
// gazetteer puts them, brighter across the equator and the meridian.
TEST(MoonFace, MariaWhereTheGazetteerPutsThem) {
  const double crisium = moonFaceGrey(16.18, 59.10), humorum = moonFaceGrey(-24.48, -38.57);
  EXPECT_LT(crisium, 70);
  EXPECT_LT(humorum, 70);
  EXPECT_GT(moonFaceGrey(-16.18, 59.10), crisium + 30);
  EXPECT_GT(moonFaceGrey(-16.18, -59.10), crisium + 30);
  EXPECT_GT(moonFaceGrey(-24.48, 38.57), humorum + 30);
}

}  // namespace
}  // namespace parlomat
