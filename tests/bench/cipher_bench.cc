// Benchmark of the cipher (not a test: it prints figures). Deciphers the
// same 64 MiB on every path this processor has and with Botan's XTEA, one
// core, best of several passes taken in turn, and prints each path's speed
// beside Botan's.   cipher_bench [PASSES]
#include <botan/block_cipher.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "logic/cipher/crypto_tea.h"
#include "logic/cipher/crypto_tea_lanes.h"

namespace parlomat {
namespace {

constexpr size_t kBytes = 64u << 20;

double secondsFor(const std::function<void()>& decipher) {
  const auto start = std::chrono::steady_clock::now();
  decipher();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace
}  // namespace parlomat

int main(int argc, char** argv) {
  using namespace parlomat;
  const int passes = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
  std::vector<uint8_t> data(kBytes);
  for (size_t i = 0; i < kBytes; ++i) data[i] = uint8_t(i * 2654435761u >> 13);
  uint8_t key[16];
  GetKeyFromPhrase(key, "Zevt83716Lomarq", 0);

  std::unique_ptr<Botan::BlockCipher> botan = Botan::BlockCipher::create("XTEA");
  if (!botan) {
    fprintf(stderr, "cipher_bench: Botan has no XTEA\n");
    return 1;
  }
  botan->set_key(key, sizeof key);

  // Botan first, then every path; the passes go round all of them in turn,
  // so that a busy moment of the machine does not fall on one alone.
  struct Contender {
    std::string name;
    std::function<void()> decipher;
    double best = 1e9;
  };
  std::vector<Contender> contenders;
  contenders.push_back(
      {"Botan XTEA (peer)", [&] { botan->decrypt_n(data.data(), data.data(), kBytes / 8); }});
  for (xtea::CipherPath path : xtea::kAllCipherPaths) {
    if (!xtea::cipherPathAvailable(path)) continue;
    std::string name = xtea::cipherPathName(path);
    if (path == xtea::cipherPath()) name += " (chosen)";
    contenders.push_back({name, [&data, &key, path] {
                            xtea::decipherBlocks(path, data.data(), data.data(), kBytes / 8, 0, key);
                          }});
  }
  for (int pass = 0; pass < passes; ++pass) {
    for (Contender& c : contenders) c.best = std::min(c.best, secondsFor(c.decipher));
  }

  const double botanSpeed = kBytes / 1e6 / contenders.front().best;
  printf("Deciphering 64 MiB in place on one core, best of %d passes taken in turn\n", passes);
  printf("%-22s %10s %14s\n", "", "MB/s", "times Botan");
  for (const Contender& c : contenders) {
    const double speed = kBytes / 1e6 / c.best;
    printf("%-22s %10.0f %14.2f\n", c.name.c_str(), speed, speed / botanSpeed);
  }
  for (xtea::CipherPath path : xtea::kAllCipherPaths) {
    if (!xtea::cipherPathAvailable(path))
      printf("%-22s (not on this processor)\n", xtea::cipherPathName(path));
  }
  printf("targets: best path >= 6 times Botan, avx2 >= 4 times Botan\n");
  return 0;
}
