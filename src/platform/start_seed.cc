#include "platform/start_seed.h"

#include <chrono>
#include <random>

namespace parlomat {

namespace {

// SplitMix64's finaliser: every input bit reaches every output bit.
uint64_t mixed(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace

uint64_t startSeed() {
  uint64_t entropy = 0;
  try {
    std::random_device device;
    entropy = (uint64_t(device()) << 32) ^ device();
  } catch (...) {
    // No entropy source: the clocks alone.
  }
  const auto wall = uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
  const auto steady = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
  return mixed(entropy ^ mixed(wall) ^ mixed(steady + 0x9E3779B97F4A7C15ULL));
}

}  // namespace parlomat
