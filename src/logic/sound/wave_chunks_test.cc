/*
 * Runs clampWaveChunks over hand-built images. Each case checks the bytes afterwards, whether a
 * cut was reported, and that the message contains the expected fragment. The images come from
 * makeWave or are put together with chunk and riff.
 */
#include "logic/sound/wave_chunks.h"

#include <gtest/gtest.h>

#include <string>

#include "test_wave.h"

namespace parlomat {

namespace {

using parlomat::clampWaveChunks;

// The declared length is written independently of the body, so a case can declare more bytes than
// follow.
std::string chunk(const std::string& id, uint32_t declared, const std::string& body) {
  return id + littleEndian(declared, 4) + body;
}

// The RIFF size is kept consistent with the chunks, so only the chunk lengths vary between cases.
std::string riff(const std::string& chunks) {
  return "RIFF" + littleEndian(uint32_t(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// Skips the 12-byte RIFF header and takes 24 bytes: an 8-byte chunk header and a 16-byte format
// body.
const std::string kFmt = makeWave(8000, 1, 16, 0).substr(12, 24);  // a whole "fmt " chunk

TEST(ClampWaveChunks, CutsOnlyALengthThatRunsPastTheImage) {
  struct Case {
    const char* what;
    std::string image;
    std::string want;  // the image afterwards
    std::string told;  // part of the message; empty: nothing was cut
  } cases[] = {
      {"a whole image", makeWave(8000, 1, 16, 10), makeWave(8000, 1, 16, 10), ""},
      {"block padding after the data", makeWave(8000, 1, 16, 3) + std::string(6, '\0'),
       makeWave(8000, 1, 16, 3) + std::string(6, '\0'), ""},
      {"data declaring 4 GiB", riff(kFmt + chunk("data", 0xFFFFFFF0u, std::string(40, 'x'))),
       riff(kFmt + chunk("data", 40, std::string(40, 'x'))),
       "\"data\" chunk declares 4294967280 bytes but 40 follow"},
      {"fmt declaring more than is there", riff(chunk("fmt ", 1000, std::string(16, 'f'))),
       riff(chunk("fmt ", 16, std::string(16, 'f'))), "\"fmt \" chunk declares 1000"},
      {"an odd chunk's pad byte is stepped over",
       riff(kFmt + chunk("LIST", 3, "abc") + std::string(1, '\0') + chunk("data", 9, "xy")),
       riff(kFmt + chunk("LIST", 3, "abc") + std::string(1, '\0') + chunk("data", 2, "xy")),
       "\"data\" chunk declares 9 bytes but 2 follow"},
      {"a header with nothing after it", riff(kFmt + chunk("data", 100, "")),
       riff(kFmt + chunk("data", 0, "")), "declares 100 bytes but 0 follow"},
      {"an unprintable id", riff(chunk(std::string("\x01zz\xFF", 4), 50, "")),
       riff(chunk(std::string("\x01zz\xFF", 4), 0, "")), "\"?zz?\" chunk"},
      {"a chunk header cut short", riff(kFmt + "dat"), riff(kFmt + "dat"), ""},
      {"no RIFF header, as the loader also takes",
       "WAVE" + kFmt + chunk("data", 0xC6000FA0u, std::string(30, 'x')),
       "WAVE" + kFmt + chunk("data", 30, std::string(30, 'x')),
       "\"data\" chunk declares 3321892768 bytes but 30 follow"},
      {"not RIFF", "RIFX" + littleEndian(4, 4) + "WAVE" + chunk("data", 99, ""),
       "RIFX" + littleEndian(4, 4) + "WAVE" + chunk("data", 99, ""), ""},
      {"shorter than a RIFF header", "RIFF", "RIFF", ""},
  };
  // A mutable reference, because the image is changed in place. In the odd-chunk case, "LIST" with
  // 3 bytes steps 8+3+1 = 12 bytes to reach "data", which declares 9 but has 2. With "dat" fewer
  // than 8 bytes remain, so the loop stops. "RIFX" has no first chunk at all.
  for (Case& c : cases) {
    parlomat::ChunkClamp result =
        clampWaveChunks(reinterpret_cast<uint8_t*>(c.image.data()), c.image.size());
    EXPECT_EQ(c.image, c.want) << c.what;
    EXPECT_EQ(result.clamped, !c.told.empty()) << c.what;
    // An empty fragment is found at position 0 of any message, so this check passes for the uncut
    // cases, and the `clamped` check covers them.
    EXPECT_NE(result.what.find(c.told), std::string::npos) << c.what << ": " << result.what;
  }
}

}  // namespace

}  // namespace parlomat
