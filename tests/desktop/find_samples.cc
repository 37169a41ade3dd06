// Checks that a raw capture holds the samples of WAVE files, whole and in
// the order given:  find_samples CAPTURE.raw A.wav [B.wav ...]
// Prints the byte offset of each; exits 1 when one is missing.
// With --most, for a capture through a sound server that may drop a buffer
// now and then: at least half of the file's 1024-byte blocks must
// be in the capture, bit for bit:  find_samples --most CAPTURE.raw A.wav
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

std::string::const_iterator findIn(const std::string& capture, size_t from,
                                   const std::string& part) {
  return std::search(capture.begin() + long(from), capture.end(),
                     std::boyer_moore_horspool_searcher(part.begin(), part.end()));
}

int mostOf(const std::string& capture, const char* wavePath) {
  const std::string samples = waveSamples(readAll(wavePath));
  constexpr size_t kBlock = 1024;
  size_t blocks = 0, found = 0;
  for (size_t at = 0; at + kBlock <= samples.size(); at += kBlock) {
    ++blocks;
    if (findIn(capture, 0, samples.substr(at, kBlock)) != capture.end()) ++found;
  }
  printf("%zu of %zu blocks of %s found\n", found, blocks, wavePath);
  return blocks > 0 && found * 2 >= blocks ? 0 : 1;
}

int main(int argc, char** argv) {
  if (argc == 4 && strcmp(argv[1], "--most") == 0) return mostOf(readAll(argv[2]), argv[3]);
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
    const auto found = findIn(capture, from, samples);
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
