// The vector form of XTEA, included by one file per instruction set and
// compiled there with that set's flags. Everything here has internal
// linkage, so the linker never hands one path's copy to another.
#pragma once

#include <cstring>
#include <utility>

#include "logic/cipher/crypto_tea_lanes.h"

namespace parlomat {

namespace {

// V is a vector of W 32-bit lanes; lane j of a batch holds block j of it.
template <class V>
constexpr size_t kLanes = sizeof(V) / sizeof(uint32_t);

// Vectors of the lanes at 2i + offset, and interleaving masks.
template <class V, size_t... I>
constexpr V strided(std::index_sequence<I...>, uint32_t offset) {
  return V{static_cast<uint32_t>(2 * I + offset)...};
}
template <class V, size_t... I>
constexpr V zipped(std::index_sequence<I...>, uint32_t half) {
  constexpr uint32_t w = kLanes<V>;
  return V{static_cast<uint32_t>((I % 2 == 0 ? I / 2 : w + I / 2) + half)...};
}
template <class V, size_t... I>
constexpr V counting(std::index_sequence<I...>) {
  return V{static_cast<uint32_t>(I)...};
}

template <class V>
struct Masks {
  static constexpr auto kIndex = std::make_index_sequence<kLanes<V>>();
  static constexpr V kFirstWords = strided<V>(kIndex, 0);
  static constexpr V kSecondWords = strided<V>(kIndex, 1);
  static constexpr V kLowBlocks = zipped<V>(kIndex, 0);
  static constexpr V kHighBlocks = zipped<V>(kIndex, kLanes<V> / 2);
  static constexpr V kLaneNumbers = counting<V>(kIndex);
};

template <class V>
inline V mix(V w) {
  return ((w << 4) ^ (w >> 5)) + w;
}

// Ciphers G batches of W consecutive blocks in place in `bytes`; G > 1 keeps
// independent work in flight while one batch waits on its last operation.
template <class V, int G, bool kEncipher>
inline void cipherBatches(uint8_t* to, const uint8_t* from, uint32_t firstBlock,
                          const xtea::RoundKeys& keys) {
  constexpr size_t w = kLanes<V>;
  V y[G], z[G], number[G];
  _Pragma("GCC unroll 16") for (int g = 0; g < G; ++g) {
    V low, high;
    memcpy(&low, from + 8 * w * g, sizeof low);
    memcpy(&high, from + 8 * w * g + sizeof low, sizeof high);
    y[g] = __builtin_shuffle(low, high, Masks<V>::kFirstWords);
    z[g] = __builtin_shuffle(low, high, Masks<V>::kSecondWords);
    number[g] = Masks<V>::kLaneNumbers + (firstBlock + uint32_t(g * w));
  }
  if constexpr (kEncipher) {
    _Pragma("GCC unroll 16") for (int g = 0; g < G; ++g) y[g] ^= number[g];
    for (int r = 0; r < 32; ++r) {
      _Pragma("GCC unroll 16") for (int g = 0; g < G; ++g) y[g] += mix(z[g]) ^ keys.first[r];
      _Pragma("GCC unroll 16") for (int g = 0; g < G; ++g) z[g] += mix(y[g]) ^ keys.second[r];
    }
  } else {
    for (int r = 31; r >= 0; --r) {
      _Pragma("GCC unroll 16") for (int g = 0; g < G; ++g) z[g] -= mix(y[g]) ^ keys.second[r];
      _Pragma("GCC unroll 16") for (int g = 0; g < G; ++g) y[g] -= mix(z[g]) ^ keys.first[r];
    }
    _Pragma("GCC unroll 16") for (int g = 0; g < G; ++g) y[g] ^= number[g];
  }
  _Pragma("GCC unroll 16") for (int g = 0; g < G; ++g) {
    const V low = __builtin_shuffle(y[g], z[g], Masks<V>::kLowBlocks);
    const V high = __builtin_shuffle(y[g], z[g], Masks<V>::kHighBlocks);
    memcpy(to + 8 * w * g, &low, sizeof low);
    memcpy(to + 8 * w * g + sizeof low, &high, sizeof high);
  }
}

// All `blocks`: G batches at a time, then one, then the last few blocks
// through a zero-padded batch on the stack.
template <class V, int G, bool kEncipher>
void cipherBlocks(const uint8_t* from, uint8_t* to, size_t blocks, uint32_t firstBlock,
                  const xtea::RoundKeys& keys) {
  constexpr size_t w = kLanes<V>;
  size_t done = 0;
  for (; done + G * w <= blocks; done += G * w) {
    cipherBatches<V, G, kEncipher>(to + 8 * done, from + 8 * done, firstBlock + uint32_t(done),
                                   keys);
  }
  for (; done + w <= blocks; done += w) {
    cipherBatches<V, 1, kEncipher>(to + 8 * done, from + 8 * done, firstBlock + uint32_t(done),
                                   keys);
  }
  if (done == blocks) return;
  uint8_t last[8 * w] = {};
  memcpy(last, from + 8 * done, 8 * (blocks - done));
  cipherBatches<V, 1, kEncipher>(last, last, firstBlock + uint32_t(done), keys);
  memcpy(to + 8 * done, last, 8 * (blocks - done));
}

}  // namespace

}  // namespace parlomat
