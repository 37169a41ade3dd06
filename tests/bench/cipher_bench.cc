// Benchmark of the cipher (not a test: it prints figures). Deciphers the
// same 64 MiB on every path this processor has and with Botan's XTEA, one
// core, best of several passes each, and prints each path's speed beside
// Botan's.   cipher_bench [PASSES]
#include <botan/block_cipher.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "logic/crypto/crypto_tea.h"
#include "logic/crypto/crypto_tea_lanes.h"

namespace {

constexpr size_t kBytes = 64u << 20;

template <class F>
double bestMegabytesPerSecond(int passes, F&& decipher) {
  double best = 0;
  for (int i = 0; i < passes; ++i) {
    const auto start = std::chrono::steady_clock::now();
    decipher();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::max(best, kBytes / 1e6 / took.count());
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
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
  const double botanSpeed = bestMegabytesPerSecond(
      passes, [&] { botan->decrypt_n(data.data(), data.data(), kBytes / 8); });

  printf("Deciphering 64 MiB in place on one core, best of %d passes\n", passes);
  printf("%-22s %10s %14s\n", "path", "MB/s", "times Botan");
  for (xtea::CipherPath path : xtea::kAllCipherPaths) {
    if (!xtea::cipherPathAvailable(path)) {
      printf("%-22s %10s\n", xtea::cipherPathName(path), "(not on this processor)");
      continue;
    }
    const double speed = bestMegabytesPerSecond(passes, [&] {
      xtea::decipherBlocks(path, data.data(), data.data(), kBytes / 8, 0, key);
    });
    printf("%-22s %10.0f %14.2f%s\n", xtea::cipherPathName(path), speed, speed / botanSpeed,
           path == xtea::cipherPath() ? "   (chosen)" : "");
  }
  printf("%-22s %10.0f %14.2f\n", "Botan XTEA (peer)", botanSpeed, 1.0);
  printf("targets: best path >= 6 times Botan, avx2 >= 4 times Botan\n");
  return 0;
}
