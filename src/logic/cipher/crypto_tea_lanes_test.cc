/*
 * Holds each vector XTEA path to the scalar path. For every vector path the processor has, block
 * enciphering and deciphering, and EncryptData and DecryptData, must give the scalar path's bytes.
 * The tests vary length, starting block number and in-place use. A known-answer test deciphers the
 * recording fixture on every path. The CipherPaths fixture skips when there is no vector path, and
 * restores the process-wide path after each test because forceCipherPath changes what later tests
 * see.
 */
#include "logic/cipher/crypto_tea_lanes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "logic/cipher/crypto_tea.h"
#include "temp_folder.h"

namespace parlomat {

namespace {

using Bytes = std::vector<uint8_t>;
using xtea::CipherPath;

const char kPhrase[] = "Zevt83716Lomarq";

Bytes randomBytes(size_t n, std::mt19937& random) {
  Bytes b(n);
  // Takes the low byte of each 32-bit mt19937 output; the fixed seeds make any failure repeat.
  for (uint8_t& byte : b) byte = uint8_t(random());
  return b;
}

Bytes keyOf(const char* phrase) {
  Bytes key(16);
  // pLen 0 reads up to the terminating zero; the returned count is not checked here.
  GetKeyFromPhrase(key.data(), phrase, 0);
  return key;
}

// Every vector path this processor has; the scalar path is what they are
// held to.
std::vector<CipherPath> vectorPaths() {
  std::vector<CipherPath> paths;
  for (CipherPath path : xtea::kAllCipherPaths) {
    // Scalar is left out because it is the reference each vector path is compared against.
    if (path != CipherPath::kScalar && xtea::cipherPathAvailable(path)) paths.push_back(path);
  }
  return paths;
}

// Puts back the path in use.
class CipherPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping keeps a processor or build with only the scalar path from failing every test.
    if (vectorPaths().empty()) GTEST_SKIP() << "no vector path on this processor";
  }
  void TearDown() override { xtea::forceCipherPath(saved_); }

  // Initialised at construction, before SetUp and before any test forces a path; TearDown stores
  // it back.
  CipherPath saved_ = xtea::cipherPath();
};

struct Numbering {
  const char* what;
  uint32_t firstBlock;
  bool inPlace;
};

// Every block count up to a few KiB (whole batches, part batches and the
// odd blocks after them), numbered from 0, from a large number and in place.
TEST_F(CipherPaths, EveryPathMatchesScalarOnEveryLength) {
  const Bytes key = keyOf(kPhrase);
  std::mt19937 random(20261212);
  // The high start is 256 blocks below 0x80000000, so block numbers cross into the top bit within
  // the 520 blocks. This checks the lane-number addition near that boundary.
  const Numbering runs[] = {{"from 0", 0, false},
                      {"numbered high", 0x7FFFFF00u, false},
                      {"in place", 77, true}};
  for (const Numbering& run : runs) {
    // 0 to 520 blocks covers the empty case, counts below one vector, whole and partial groups,
    // and a ragged tail for 4, 8 and 16 lanes.
    for (size_t blocks = 0; blocks <= 520; ++blocks) {
      const Bytes input = randomBytes(8 * blocks, random);
      Bytes enciphered(input.size()), deciphered(input.size());
      xtea::encipherBlocks(CipherPath::kScalar, input.data(), enciphered.data(), blocks,
                           run.firstBlock, key.data());
      // Deciphers the random input itself rather than the ciphertext, so deciphering is checked as
      // a mapping of its own and not only as a round trip.
      xtea::decipherBlocks(CipherPath::kScalar, input.data(), deciphered.data(), blocks,
                           run.firstBlock, key.data());
      for (CipherPath path : vectorPaths()) {
        SCOPED_TRACE(std::string(xtea::cipherPathName(path)) + " " + run.what + ", " +
                     std::to_string(blocks) + " blocks");
        Bytes out = input;
        // In place, the source is the output buffer, which starts as a copy of the input.
        const uint8_t* from = run.inPlace ? out.data() : input.data();
        xtea::encipherBlocks(path, from, out.data(), blocks, run.firstBlock, key.data());
        ASSERT_EQ(out, enciphered);
        // Reset so deciphering also starts from the input, not from the enciphered bytes.
        out = input;
        from = run.inPlace ? out.data() : input.data();
        xtea::decipherBlocks(path, from, out.data(), blocks, run.firstBlock, key.data());
        ASSERT_EQ(out, deciphered);
      }
    }
  }
}

TEST_F(CipherPaths, EveryPathMatchesScalarOnOneMebibyte) {
  const Bytes key = keyOf("another phrase 42");
  std::mt19937 random(7);
  const Bytes input = randomBytes(1 << 20, random);
  // 1 MiB is 131072 whole blocks, so the whole buffer runs with no partial-block tail.
  const size_t blocks = input.size() / 8;
  Bytes enciphered(input.size()), deciphered(input.size());
  xtea::encipherBlocks(CipherPath::kScalar, input.data(), enciphered.data(), blocks, 0, key.data());
  xtea::decipherBlocks(CipherPath::kScalar, input.data(), deciphered.data(), blocks, 0, key.data());
  for (CipherPath path : vectorPaths()) {
    SCOPED_TRACE(xtea::cipherPathName(path));
    Bytes out(input.size());
    xtea::encipherBlocks(path, input.data(), out.data(), blocks, 0, key.data());
    EXPECT_EQ(out, enciphered);
    // out is overwritten from the input, so its earlier contents do not matter.
    xtea::decipherBlocks(path, input.data(), out.data(), blocks, 0, key.data());
    EXPECT_EQ(out, deciphered);
  }
}

// The buffer functions on the forced path: every byte length, so the
// partial last block (filled from an enciphered zero block) is covered too.
TEST_F(CipherPaths, BufferFunctionsOnEachPathMatchScalar) {
  std::mt19937 random(3);
  // 0 to 1100 bytes covers every remainder modulo 8 and lengths that span several vector groups.
  for (size_t n = 0; n <= 1100; ++n) {
    const Bytes input = randomBytes(n, random);
    // Forcing scalar first makes the reference bytes come from the scalar path, whatever path was
    // chosen at start-up.
    ASSERT_TRUE(xtea::forceCipherPath(CipherPath::kScalar));
    Bytes enciphered(n), deciphered(n);
    ASSERT_TRUE(EncryptData(input.data(), enciphered.data(), int(n), kPhrase));
    const bool whole = n % 8 == 0;
    // DecryptData gives false for a length that is not a multiple of 8, so deciphering is compared
    // only for whole-block lengths.
    if (whole) {
      ASSERT_TRUE(DecryptData(input.data(), deciphered.data(), int(n), kPhrase));
    }
    for (CipherPath path : vectorPaths()) {
      SCOPED_TRACE(std::string(xtea::cipherPathName(path)) + ", " + std::to_string(n) + " bytes");
      ASSERT_TRUE(xtea::forceCipherPath(path));
      Bytes out(n);
      ASSERT_TRUE(EncryptData(input.data(), out.data(), int(n), kPhrase));
      ASSERT_EQ(out, enciphered);
      if (!whole) continue;
      ASSERT_TRUE(DecryptData(input.data(), out.data(), int(n), kPhrase));
      ASSERT_EQ(out, deciphered);
    }
  }
}

// Known answer: the recording fixture deciphers to its WAVE image on every
// path, in place as the program reads it.
TEST_F(CipherPaths, RecordingFixtureOnEveryPath) {
  const std::string cipher = fixtureBytes("tone.QebA");
  // The WAVE image plus four zero bytes, which is what the ciphertext deciphers to in full.
  const std::string plain = fixtureBytes("tone.wav") + std::string(4, '\0');
  // Scalar is included here, so the known answer checks the reference too.
  for (CipherPath path : xtea::kAllCipherPaths) {
    if (!xtea::cipherPathAvailable(path)) continue;
    SCOPED_TRACE(xtea::cipherPathName(path));
    ASSERT_TRUE(xtea::forceCipherPath(path));
    // Confirms that forcing changes what cipherPath reports, which the buffer functions follow.
    EXPECT_EQ(xtea::cipherPath(), path);
    std::string text = cipher;
    ASSERT_TRUE(DecryptData(text.data(), text.data(), int(text.size()), kPhrase));
    EXPECT_EQ(text, plain);
  }
}

TEST(CipherPathNames, RoundTripAndUnknownNames) {
  for (CipherPath path : xtea::kAllCipherPaths) {
    EXPECT_EQ(xtea::cipherPathNamed(xtea::cipherPathName(path)), path);
  }
  // The empty name, a wrong case, a prefix and an unsupported set name all give nullopt.
  for (const char* name : {"", "AVX2", "avx", "neon"}) {
    EXPECT_FALSE(xtea::cipherPathNamed(name).has_value()) << name;
  }
  EXPECT_TRUE(xtea::cipherPathAvailable(CipherPath::kScalar));
}

}  // namespace

}  // namespace parlomat
