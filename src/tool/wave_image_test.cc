/*
 * Checks the header fields that waveImage writes and that the program's own check accepts the
 * image. Also checks that withoutBlockPadding strips only a short run of trailing zeros and leaves
 * every other tail as it is.
 */
#include "tool/wave_image.h"

#include <gtest/gtest.h>

#include "logic/base/byte_order.h"
#include "tool/wave_check.h"

namespace parlomat {

namespace {

uint32_t le32(const std::string& bytes, size_t at) {
  return getLittleEndian32(reinterpret_cast<const unsigned char*>(bytes.data()) + at);
}

TEST(WaveImage, IsA22050HzMonoPcmImageThatSdlLoads) {
  std::string wave = waveImage({0, 1000, -1000, 32767, -32768}, 22050);
  // Five samples of 2 bytes follow the 44-byte header.
  ASSERT_EQ(wave.size(), 44u + 10u);
  EXPECT_EQ(wave.substr(0, 4), "RIFF");
  EXPECT_EQ(le32(wave, 4), wave.size() - 8);
  EXPECT_EQ(le32(wave, 24), 22050u);
  // 22050 frames a second times 2 bytes a mono 16-bit frame.
  EXPECT_EQ(le32(wave, 28), 44100u);  // bytes a second
  EXPECT_EQ(le32(wave, 40), 10u);
  EXPECT_EQ(uint8_t(wave[46]), 0xE8);  // 1000, little-endian
  EXPECT_EQ(uint8_t(wave[47]), 0x03);
  EXPECT_EQ(checkPlayableWave(wave), Status::Ok);
  // Zeros after the image, as block padding leaves them, must not make it unplayable.
  EXPECT_EQ(checkPlayableWave(wave + std::string(7, '\0')), Status::Ok) << "padding";
}

TEST(WaveImage, OnlyTheBlockPaddingIsTakenOff) {
  // Six zeros bring these 50 bytes to 56, a whole number of 8-byte blocks.
  std::string wave = waveImage({1, 2, 3}, 22050);  // 50 bytes
  struct Case {
    const char* what;
    std::string plain;
    std::string expected;
  };
  // Each case alters one condition: a non-zero byte in the tail, a whole block of zeros, no
  // RIFF/WAVE tags, or too few bytes for a header.
  const Case cases[] = {
      {"padded", wave + std::string(6, '\0'), wave},
      {"not padded", wave, wave},
      {"non-zero tail", wave + "\x01" + std::string(5, '\0'), wave + "\x01" + std::string(5, '\0')},
      {"more than a block", wave + std::string(8, '\0'), wave + std::string(8, '\0')},
      {"not a WAVE image", std::string(16, 'x'), std::string(16, 'x')},
      {"too short", "RIFF", "RIFF"},
  };
  for (const Case& c : cases) EXPECT_EQ(withoutBlockPadding(c.plain), c.expected) << c.what;
}

}  // namespace

}  // namespace parlomat
