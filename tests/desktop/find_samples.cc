// Checks that a raw capture holds the samples of WAVE files, whole and in
// the order given:  find_samples CAPTURE.raw A.wav [B.wav ...]
// Prints the byte offset of each; exits 1 when one is missing.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

std::string readAll(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The bytes of the "data" chunk, or empty.
std::string waveSamples(const std::string& wave) {
  size_t at = 12;
  while (at + 8 <= wave.size()) {
    uint32_t size;
    memcpy(&size, wave.data() + at + 4, 4);
    if (wave.compare(at, 4, "data") == 0) return wave.substr(at + 8, size);
    at += 8 + size + (size & 1);
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: find_samples CAPTURE.raw A.wav [B.wav ...]\n");
    return 2;
  }
  const std::string capture = readAll(argv[1]);
  size_t from = 0;
  for (int i = 2; i < argc; ++i) {
    const std::string samples = waveSamples(readAll(argv[i]));
    if (samples.empty()) {
      fprintf(stderr, "find_samples: no samples in %s\n", argv[i]);
      return 1;
    }
    const auto found = std::search(capture.begin() + long(from), capture.end(),
                                   std::boyer_moore_horspool_searcher(samples.begin(), samples.end()));
    if (found == capture.end()) {
      fprintf(stderr, "find_samples: %s not found in %s after byte %zu\n", argv[i], argv[1], from);
      return 1;
    }
    from = size_t(found - capture.begin());
    printf("%s at byte %zu\n", argv[i], from);
    from += samples.size();
  }
  return 0;
}
