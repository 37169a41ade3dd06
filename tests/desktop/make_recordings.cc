// Writes enciphered recordings for the desktop tests: for each name, a short
// tone of its own pitch as "Audio/NAME.QebA" under the folder given, and the
// plain WAVE image as "plain/NAME.wav" for checking what was played.
//   make_recordings FOLDER [--seconds S] NAME...   (a NAME of "Welcome" goes
//   to "Datafiles/Welcome.QebA")
//   make_recordings FOLDER --seconds S --count N   (N made-up names of every
//   feature type, a few of them accented)
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "logic/cipher/crypto_interface.h"
#include "test_wave.h"
#include "logic/cipher/cipher_blocks.h"

namespace parlomat {
namespace {

constexpr int kRate = 22050;

uint32_t nameHash(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

// 16-bit mono; the pitch and a slow wobble depend on the name, so that no
// two recordings share a run of samples.
std::string toneWave(const std::string& name, double seconds) {
  const uint32_t h = nameHash(name);
  const double pitch = 220.0 + double(h % 700);
  const double wobble = 1.0 + double((h >> 12) % 50) / 10.0;
  const int frames = std::max(1, int(seconds * kRate));
  std::string data;
  for (int i = 0; i < frames; ++i) {
    const double t = double(i) / kRate;
    const double amp = 9000.0 + 4000.0 * std::sin(2 * M_PI * wobble * t);
    appendSample16(data, int16_t(std::lround(amp * std::sin(2 * M_PI * pitch * t))));
  }
  return pcmWaveImage(kRate, 1, 16, data);
}

bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  return bool(out);
}

bool writeRecording(const std::filesystem::path& folder, const std::string& name, double seconds) {
  const std::string wave = toneWave(name, seconds);
  std::string cipher;
  if (!encipherPadded(wave, password, cipher)) return false;
  const std::filesystem::path target = name == "Welcome"
                                           ? folder / "Datafiles" / "Welcome.QebA"
                                           : folder / "Audio" / (name + ".QebA");
  return writeFile(target, cipher) && writeFile(folder / "plain" / (name + ".wav"), wave);
}

}  // namespace
}  // namespace parlomat

int main(int argc, char** argv) {
  using namespace parlomat;
  if (argc < 3) {
    fprintf(stderr, "usage: make_recordings FOLDER [--seconds S] (NAME... | --count N)\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  double seconds = 0.4;
  std::vector<std::string> names;
  for (int i = 2; i < argc; ++i) {
    if (strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
      seconds = atof(argv[++i]);
    } else if (strcmp(argv[i], "--count") == 0 && i + 1 < argc) {
      static const char* const kKinds[] = {"",      "",        "",       "Catena ",       "Mare ",
                                           "Sinus ", "Lacus ",  "Mons ",  "Montes ",       "Promontorium ",
                                           "Dorsa ", "Vallis ", "Rupes ", "Rima "};
      const int count = atoi(argv[++i]);
      for (int n = 0; n < count; ++n) {
        char name[64];
        const char* stem = n % 97 == 0 ? "R\xC3\xA9" "aumur" : "Feature";  // UTF-8, as file names are
        snprintf(name, sizeof name, "%s%s %04d", kKinds[n % std::size(kKinds)], stem, n);
        names.push_back(name);
      }
    } else {
      names.push_back(argv[i]);
    }
  }
  for (const std::string& name : names) {
    if (!writeRecording(folder, name, seconds)) {
      fprintf(stderr, "make_recordings: cannot write %s\n", name.c_str());
      return 1;
    }
  }
  return 0;
}
