// Benchmark of the Moon map (not a test: it prints figures). At 2x, a new
// selection (the map's state, the drawing from the cached disc, the
// transcript's line) against the floor of copying the image once; and
// shading a disc anew, which a new size or view costs.
//   map_bench [--pictures DIR]   DIR: also write a few maps as PPM files
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "logic/map/map_drawing.h"

namespace parlomat {
namespace {

struct Named {
  const char* name;
  MapFeature feature;
};

// Both sides, large and small, as the gazetteer gives them.
const Named kFeatures[] = {
    {"Copernicus", {9.6209, 339.9214, 96.0699}},
    {"Tycho", {-43.2958, 348.7847, 85.2938}},
    {"Mare Crisium", {16.1774, 59.1037, 555.921}},
    {"Mare Imbrium", {34.7244, 345.0914, 1145.53}},
    {"Plato", {51.6192, 350.6175, 100.684}},
    {"Tsiolkovskiy", {-20.3789, 128.9715, 184.389}},
    {"Mare Moscoviense", {27.2816, 148.1225, 275.57}},
    {"Mare Humorum", {-24.4785, 321.4284, 419.669}},
};

using Clock = std::chrono::steady_clock;

// Wall and processor time of one run, in microseconds.
struct Times {
  std::vector<double> wall, processor;
};

template <typename Work>
void timeOnce(Times& times, Work work) {
  const auto start = Clock::now();
  const std::clock_t processorStart = std::clock();
  work();
  times.processor.push_back(double(std::clock() - processorStart) * 1e6 / CLOCKS_PER_SEC);
  times.wall.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::string figures(const Times& times) {
  char text[64];
  snprintf(text, sizeof text, "%8.1f us (processor %8.1f)", median(times.wall),
           median(times.processor));
  return text;
}

bool writePpm(const std::string& path, const MapImage& image) {
  FILE* file = fopen(path.c_str(), "wb");
  if (!file) return false;
  fprintf(file, "P6\n%d %d\n255\n", image.width, image.height);
  std::vector<unsigned char> row(size_t(image.width) * 3);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const uint32_t pixel = image.at(x, y);
      row[size_t(x) * 3] = pixel >> 16 & 0xff;
      row[size_t(x) * 3 + 1] = pixel >> 8 & 0xff;
      row[size_t(x) * 3 + 2] = pixel & 0xff;
    }
    fwrite(row.data(), 1, row.size(), file);
  }
  return fclose(file) == 0;
}

int writePictures(const std::string& folder) {
  struct Picture {
    const char* file;
    int feature;
    MapView view;
    double scale;
  } const pictures[] = {
      {"copernicus-eye-1x", 0, MapView::Eye, 1},
      {"copernicus-eye-2x", 0, MapView::Eye, 2},
      {"copernicus-inverted-2x", 0, MapView::Inverted, 2},
      {"copernicus-mirrored-1x", 0, MapView::Mirrored, 1},
      {"imbrium-eye-1.5x", 3, MapView::Eye, 1.5},
      {"tsiolkovskiy-far-eye-1x", 5, MapView::Eye, 1},
      {"tsiolkovskiy-far-eye-2x", 5, MapView::Eye, 2},
  };
  MapCache cache;
  MapImage image;
  for (const Picture& picture : pictures) {
    MapState state;
    const Status status = mapState(MapSize{224, 224, picture.scale}, picture.view,
                                   &kFeatures[picture.feature].feature, state);
    if (!status.ok()) {
      fprintf(stderr, "map_bench: %s\n", status.toString().c_str());
      return 1;
    }
    drawMap(cache, state, image);
    const std::string path = folder + "/" + picture.file + ".ppm";
    if (!writePpm(path, image)) {
      fprintf(stderr, "map_bench: cannot write %s\n", path.c_str());
      return 1;
    }
    printf("%s  %s (%s)\n", path.c_str(), mapStateText(state).c_str(),
           mapCaption(state.side, state.view));
  }
  return 0;
}

}  // namespace
}  // namespace parlomat

int main(int argc, char** argv) {
  using namespace parlomat;
  if (argc == 3 && strcmp(argv[1], "--pictures") == 0) return writePictures(argv[2]);
  if (argc != 1) {
    fprintf(stderr, "usage: map_bench [--pictures DIR]\n");
    return 2;
  }
  const MapSize size{224, 224, 2};

  // Shading a disc anew, each side, on a fresh cache each time.
  Times shading[2];
  MapImage image;
  for (int pass = 0; pass < 5; ++pass) {
    for (int side = 0; side < 2; ++side) {
      const MapFeature& feature = kFeatures[side == 0 ? 0 : 5].feature;
      MapState state;
      if (!mapState(size, MapView::Eye, &feature, state).ok()) return 1;
      MapCache cache;
      timeOnce(shading[side], [&] { drawMap(cache, state, image); });
    }
  }

  // Selections on a warm cache, going round the features of both sides
  // (the first round shades both discs and is not counted).
  MapCache cache;
  Times warming, selecting, copying;
  std::vector<uint32_t> copy;
  size_t letters = 0;
  for (int round = 0; round < 400; ++round) {
    const MapFeature& feature = kFeatures[size_t(round) % std::size(kFeatures)].feature;
    Times& into = round < int(std::size(kFeatures)) ? warming : selecting;
    timeOnce(into, [&] {
      MapState state;
      if (mapState(size, MapView::Eye, &feature, state).ok()) drawMap(cache, state, image);
      letters += mapStateText(state).size();
    });
    // The floor: one copy of the image.
    timeOnce(copying, [&] { copy.assign(image.pixels.begin(), image.pixels.end()); });
  }
  printf("map %dx%d at 2x (%d x %d pixels), medians:\n", size.width, size.height, image.width,
         image.height);
  printf("  a selection (state, drawing, line)  %s   limit 10000 us\n", figures(selecting).c_str());
  printf("  floor: copying the image once       %s\n", figures(copying).c_str());
  printf("  shading the near disc anew          %s\n", figures(shading[0]).c_str());
  printf("  shading the far disc anew           %s\n", figures(shading[1]).c_str());
  // Keeps the work above from being left out.
  return letters == 0 || copy.empty();
}
