/*
 * Checks every header field pcmWaveImage writes, reading them back through the little-endian
 * getters. The cases cover mono and stereo, 8 and 16 bits, an odd data length and no samples at
 * all.
 */
#include "logic/sound/pcm_wave.h"

#include <gtest/gtest.h>

#include <string>

#include "logic/base/byte_order.h"

namespace parlomat {

namespace {

// Reads the field at byte offset `at`. The 16-bit helper below does the same.
uint32_t le32(const std::string& image, size_t at) {
  return getLittleEndian32(reinterpret_cast<const unsigned char*>(image.data()) + at);
}
uint16_t le16(const std::string& image, size_t at) {
  return getLittleEndian16(reinterpret_cast<const unsigned char*>(image.data()) + at);
}

TEST(PcmWave, TheHeaderDescribesTheSamplesThatFollowIt) {
  struct Case {
    uint32_t rate;
    uint16_t channels, bits;
    std::string pcm;
  } cases[] = {
      {8000, 1, 16, std::string(6, '\x11')},
      {44100, 2, 16, std::string(8, '\x22')},
      {22050, 2, 8, std::string(3, '\x33')},  // an odd data length is kept as it is
      {11025, 1, 8, ""},
  };
  for (const Case& c : cases) {
    const std::string image = pcmWaveImage(c.rate, c.channels, c.bits, c.pcm);
    // A wrong size stops the test here, before the reads at offsets up to 44 could go past a short
    // image.
    ASSERT_EQ(image.size(), 44 + c.pcm.size()) << c.rate;
    EXPECT_EQ(image.substr(0, 4), "RIFF");
    // The first case has 6 data bytes, so the image is 50 bytes and the RIFF size is 42.
    EXPECT_EQ(le32(image, 4), image.size() - 8);
    EXPECT_EQ(image.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(le32(image, 16), 16u);
    EXPECT_EQ(le16(image, 20), 1) << "PCM";
    EXPECT_EQ(le16(image, 22), c.channels);
    EXPECT_EQ(le32(image, 24), c.rate);
    // For 22050 Hz, stereo, 8 bits this gives 2, so the byte rate is 44100. For 44100 Hz stereo
    // 16-bit it is 4, giving 176400.
    const uint16_t frameBytes = uint16_t(c.channels * c.bits / 8);
    EXPECT_EQ(le32(image, 28), c.rate * frameBytes) << "bytes a second";
    EXPECT_EQ(le16(image, 32), frameBytes);
    EXPECT_EQ(le16(image, 34), c.bits);
    EXPECT_EQ(image.substr(36, 4), "data");
    EXPECT_EQ(le32(image, 40), c.pcm.size());
    // The samples follow unchanged; in the empty case this compares two empty strings.
    EXPECT_EQ(image.substr(44), c.pcm);
  }
}

}  // namespace

}  // namespace parlomat
