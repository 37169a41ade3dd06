/*
 * Chooses and runs the path for XTEA over many blocks. A process-wide atomic holds the path in
 * use: it is set on first use to the widest path the processor reports, or to the one named in
 * PARLOMAT_CIPHER_PATH, and later changed only by forceCipherPath. encipherBlocks and
 * decipherBlocks pass their explicit path to run. run either calls a vector batch function with
 * round keys expanded once by roundKeys, or loops over EncipherChunk_TEA or DecipherChunk_TEA
 * block by block. Without PARLOMAT_X86_CIPHER_PATHS, scalar is the only path reported as
 * available.
 */
#include "logic/cipher/crypto_tea_lanes.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "logic/cipher/crypto_tea.h"
#include "logic/base/byte_order.h"

namespace parlomat {

namespace xtea {

namespace {

constexpr uint32_t kDelta = 0x9E3779B9u;

// Word j (0 to 3) is bytes 4j to 4j+3 read through getLittleEndian32, so the four key words come
// out the same on any host.
uint32_t keyWord(const uint8_t key128[16], int j) { return getLittleEndian32(key128 + 4 * j); }

bool processorHas(CipherPath path) {
#if defined(PARLOMAT_X86_CIPHER_PATHS)
  // Scalar is always available; each vector path depends on the processor flag that
  // __builtin_cpu_supports reports, and AVX-512 is gated on avx512f alone.
  switch (path) {
    case CipherPath::kScalar: return true;
    case CipherPath::kSse2: return __builtin_cpu_supports("sse2");
    case CipherPath::kAvx2: return __builtin_cpu_supports("avx2");
    case CipherPath::kAvx512: return __builtin_cpu_supports("avx512f");
  }
  return false;
#else
  return path == CipherPath::kScalar;
#endif
}

CipherPath widestPath() {
  // Tried from widest to narrowest, so the first one supported wins; a processor with avx2 but no
  // avx512f gets kAvx2.
  for (CipherPath path : {CipherPath::kAvx512, CipherPath::kAvx2, CipherPath::kSse2}) {
    if (processorHas(path)) return path;
  }
  return CipherPath::kScalar;
}

// The widest path, unless the environment asks for another that exists.
CipherPath firstChoice() {
  const CipherPath widest = widestPath();
  const char* asked = getenv("PARLOMAT_CIPHER_PATH");
  // An unset or empty variable picks the widest path and prints nothing.
  if (asked == nullptr || asked[0] == 0) return widest;
  const std::optional<CipherPath> named = cipherPathNamed(asked);
  // A known name the processor lacks and an unknown name both lead to a warning on stderr and the
  // widest path, so the variable can never make the choice fail.
  if (named && processorHas(*named)) return *named;
  fprintf(stderr, "PARLOMAT_CIPHER_PATH=%s: %s; using %s\n", asked,
          named ? "not available on this processor" : "not scalar, sse2, avx2 or avx512",
          cipherPathName(widest));
  return widest;
}

std::atomic<int>& pathInUse() {
  // As a function-local static, it runs firstChoice, and so reads the environment, only on the
  // first call from any thread. It is kept as an int in an atomic so that forceCipherPath can
  // store while other threads load.
  static std::atomic<int> path{static_cast<int>(firstChoice())};
  return path;
}

using Chunk = void (*)(const void*, void*, const uint8_t*, int);
using Batch = void (*)(const uint8_t*, uint8_t*, size_t, uint32_t, const RoundKeys&);

void run([[maybe_unused]] CipherPath path, bool encipher, const uint8_t* from, uint8_t* to, size_t blocks,
         uint32_t firstBlock, const uint8_t key128[16]) {
  // Stays null for kScalar, and for every path when the vector files are not built in; a null
  // batch selects the block-by-block loop below.
  Batch batch = nullptr;
#if defined(PARLOMAT_X86_CIPHER_PATHS)
  switch (path) {
    case CipherPath::kScalar: break;
    case CipherPath::kSse2: batch = encipher ? encipherBlocksSse2 : decipherBlocksSse2; break;
    case CipherPath::kAvx2: batch = encipher ? encipherBlocksAvx2 : decipherBlocksAvx2; break;
    case CipherPath::kAvx512: batch = encipher ? encipherBlocksAvx512 : decipherBlocksAvx512; break;
  }
#endif
  if (batch != nullptr) {
    // Round keys are expanded once for the whole call, not once per block.
    batch(from, to, blocks, firstBlock, roundKeys(key128));
    return;
  }
  Chunk chunk = encipher ? EncipherChunk_TEA : DecipherChunk_TEA;
  for (size_t i = 0; i < blocks; ++i) {
    chunk(from + 8 * i, to + 8 * i, key128, static_cast<int>(firstBlock + uint32_t(i)));
  }
}

}  // namespace

const char* cipherPathName(CipherPath path) {
  switch (path) {
    case CipherPath::kScalar: return "scalar";
    case CipherPath::kSse2: return "sse2";
    case CipherPath::kAvx2: return "avx2";
    case CipherPath::kAvx512: return "avx512";
  }
  return "?";
}

std::optional<CipherPath> cipherPathNamed(std::string_view name) {
  // An exact, case-sensitive comparison with cipherPathName, so "AVX2" or "avx" finds nothing.
  for (CipherPath path : kAllCipherPaths) {
    if (name == cipherPathName(path)) return path;
  }
  return std::nullopt;
}

bool cipherPathAvailable(CipherPath path) { return processorHas(path); }

CipherPath cipherPath() { return static_cast<CipherPath>(pathInUse().load()); }

bool forceCipherPath(CipherPath path) {
  // An unavailable path leaves the stored one as it was.
  if (!processorHas(path)) return false;
  pathInUse().store(static_cast<int>(path));
  return true;
}

RoundKeys roundKeys(const uint8_t key128[16]) {
  uint32_t k[4];
  for (int j = 0; j < 4; ++j) k[j] = keyWord(key128, j);
  RoundKeys keys;
  uint32_t sum = 0;
  for (int r = 0; r < 32; ++r) {
    // Precomputes the 64 XTEA round keys. first[r] adds the key word chosen by sum & 3 to the
    // running sum before the delta is added. second[r] adds the word chosen by (sum >> 11) & 3 to
    // the sum after it. Round 0: sum 0 gives first[0] = k[0], then sum becomes kDelta. The sum
    // wraps modulo 2^32.
    keys.first[r] = sum + k[sum & 3];
    sum += kDelta;
    keys.second[r] = sum + k[(sum >> 11) & 3];
  }
  return keys;
}

void encipherBlocks(CipherPath path, const uint8_t* from, uint8_t* to, size_t blocks,
                    uint32_t firstBlock, const uint8_t key128[16]) {
  run(path, true, from, to, blocks, firstBlock, key128);
}

void decipherBlocks(CipherPath path, const uint8_t* from, uint8_t* to, size_t blocks,
                    uint32_t firstBlock, const uint8_t key128[16]) {
  run(path, false, from, to, blocks, firstBlock, key128);
}

}  // namespace xtea

}  // namespace parlomat
