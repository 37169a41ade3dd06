#include "chosen_map.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include <gtest/gtest.h>

namespace parlomat {

const std::vector<LibraryName> kMapNames = {
    {"Copernicus", "Crater", "koh-PUR-nih-kus", "k\u0259\u028a\u02c8p\u025c\u02d0n\u026ak\u0259s",
     MapFeature{9.6209, -20.0786, 96.0699}},
    {"Tsiolkovskiy", "Crater", "tsee-ol-KOF-skee", "tsi\u02d0\u0252l\u02c8k\u0252fski\u02d0",
     MapFeature{-20.4, 129.1, 185}},
    {"Kepler", "Crater", "KEP-lur", "\u02c8k\u025bpl\u0259", std::nullopt},
};

ChosenMap chosenMap(const PictureArea& area, MapView view, const LibraryName& name) {
  ChosenMap map;
  const MapSize size{area.width, area.height, area.scale};
  const MapFeature* feature = name.place ? &*name.place : nullptr;
  if (!ok(mapState(size, view, feature, map.state))) return map;
  MapCache cache;
  drawMap(cache, map.state, map.image);
  map.caption = mapCaption(map.state.side, view);
  if (feature != nullptr) map.caption = name.name + " \x97 " + map.caption;
  return map;
}

namespace {

// Where `shown` differs from `image`: "" when nowhere, else how many pixels
// and the first of them.
std::string mapDifference(const MapImage& image, const std::vector<uint32_t>& shown) {
  if (shown.size() != image.pixels.size()) return "a picture of another size";
  size_t wrong = 0;
  std::string first;
  for (size_t i = 0; i < shown.size(); ++i) {
    const uint32_t expected = image.pixels[i] & 0xFFFFFFu;
    if (shown[i] == expected) continue;
    if (wrong++ > 0) continue;
    char text[128];
    std::snprintf(text, sizeof text, " pixels differ, the first at %zu,%zu: %06X for %06X", i % size_t(image.width),
                  i / size_t(image.width), unsigned(shown[i]), unsigned(expected));
    first = text;
  }
  return wrong == 0 ? std::string() : std::to_string(wrong) + first;
}

// The ring's orange-red, or a blend mostly of it: no grey of the Moon, the
// sky or the letters comes close.
bool ringColoured(uint32_t rgb) {
  const int red = int(rgb >> 16 & 0xFF), green = int(rgb >> 8 & 0xFF);
  return red - green >= 0x80;
}

bool ringShownNear(const std::vector<uint32_t>& shown, int width, int height, double x, double y) {
  if (shown.size() != size_t(width) * size_t(height)) return false;
  const int cx = int(std::floor(x)), cy = int(std::floor(y));
  for (int py = std::max(0, cy - 1); py <= std::min(height - 1, cy + 1); ++py)
    for (int px = std::max(0, cx - 1); px <= std::min(width - 1, cx + 1); ++px)
      if (ringColoured(shown[size_t(py) * size_t(width) + size_t(px)])) return true;
  return false;
}

bool ringShownAnywhere(const std::vector<uint32_t>& shown) {
  return std::any_of(shown.begin(), shown.end(), ringColoured);
}

}  // namespace

std::string shotName(const LibraryName& name, int view) {
  std::string lowered = name.name;
  for (char& c : lowered) c = char(std::tolower(static_cast<unsigned char>(c)));
  return "learner-" + lowered + "-view-" + std::to_string(view + 1);
}

void expectShownAsChosen(const ChosenMap& expected, const std::vector<uint32_t>& shown, const LibraryName& name) {
  EXPECT_EQ(mapDifference(expected.image, shown), "");
  if (const auto& mark = expected.state.feature) {
    // The ring where the projection puts the feature, beside its centre.
    EXPECT_TRUE(ringShownNear(shown, expected.image.width, expected.image.height, mark->x + mark->radius, mark->y));
    // A place beyond 90 degrees from the middle of the near side is on the far side.
    EXPECT_EQ(expected.state.side, std::abs(name.place->longitude) > 90 ? MoonSide::Far : MoonSide::Near);
  } else {
    EXPECT_FALSE(ringShownAnywhere(shown)) << "a ring left from the name before";
  }
}

}  // namespace parlomat
