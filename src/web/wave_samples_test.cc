/*
 * Tests waveSamples on images built by waveWith or the shared test helpers. It covers scaling of
 * each sample width and kind, splitting channels, playing a data chunk cut short, and refusing
 * formats or images it does not decode.
 */
#include "web/wave_samples.h"

#include <gtest/gtest.h>

#include <cstring>

#include "test_wave.h"

namespace parlomat {
namespace {

std::optional<WaveSamples> samplesOf(const std::string& image) { return waveSamples(bytesOf(image), image.size()); }

// A WAVE image with a format chunk of `tag` and the sample bytes `data`.
std::string waveWith(uint16_t tag, uint16_t channels, uint16_t bits, const std::string& data, uint32_t rate = 8000) {
  // The format is kept self-consistent, so for 12 bits the alignment is 1 and only the bit width
  // makes readFormat refuse it.
  const uint16_t align = uint16_t(channels * (bits / 8));
  std::string format = littleEndian(tag, 2) + littleEndian(channels, 2) + littleEndian(rate, 4) +
                       littleEndian(rate * align, 4) + littleEndian(align, 2) + littleEndian(bits, 2);
  std::string body = "WAVE";
  body += "fmt " + littleEndian(uint32_t(format.size()), 4) + format;
  body += "data" + littleEndian(uint32_t(data.size()), 4) + data;
  return "RIFF" + littleEndian(uint32_t(body.size()), 4) + body;
}

TEST(WaveSamples, EachSampleWidthIsScaledToItsFullRangeAndChannelsComeApart) {
  std::string pcm;
  for (int16_t sample : {int16_t(-32768), int16_t(16384), int16_t(1), int16_t(32767)}) appendSample16(pcm, sample);
  // The four samples form two stereo frames: left gets -32768 and 1, right gets 16384 and 32767.
  std::optional<WaveSamples> stereo = samplesOf(pcmWaveImage(22050, 2, 16, pcm));
  ASSERT_TRUE(stereo);
  EXPECT_EQ(stereo->rate, 22050u);
  EXPECT_EQ(stereo->frames, 2u);
  // Left: frames 0 and 1 of the first channel; right after it.
  EXPECT_EQ(stereo->samples, (std::vector<float>{-1.0f, 1 / 32768.0f, 0.5f, 32767 / 32768.0f}));

  struct Case {
    uint16_t tag, bits;
    std::string bytes;
    float value;
  } cases[] = {
      {1, 8, std::string(1, char(0x40)), -0.5f},
      {1, 24, std::string("\x00\x00\xC0", 3), -0.5f},
      {1, 32, std::string("\x00\x00\x00\x40", 4), 0.5f},
      {3, 32, littleEndian(0x3E800000, 4), 0.25f},  // float 0.25
      {3, 64, littleEndian(0, 4) + littleEndian(0xBFD00000, 4), -0.25f},
  };
  // Each case is a single mono sample. In the 64-bit float case the low word comes first.
  for (const Case& c : cases) {
    std::optional<WaveSamples> one = samplesOf(waveWith(c.tag, 1, c.bits, c.bytes));
    ASSERT_TRUE(one) << c.bits;
    ASSERT_EQ(one->samples.size(), 1u) << c.bits;
    EXPECT_EQ(one->samples[0], c.value) << c.bits;
  }
}

TEST(WaveSamples, ACutDataChunkPlaysWhatIsThereAndOtherFormatsAreRefused) {
  std::string image = makeWave(8000, 1, 16, 100);
  image.resize(image.size() - 51);  // 74 whole samples and half of one left
  std::optional<WaveSamples> cut = samplesOf(image);
  ASSERT_TRUE(cut);
  // The remaining 149 data bytes divided by the 2-byte alignment give 74 frames.
  EXPECT_EQ(cut->frames, 74u);

  // Each image fails a different check, either in readFormat or in the chunk walk.
  const std::string refused[] = {
      waveWith(2, 1, 4, std::string(16, '\0')),         // MS-ADPCM
      waveWith(7, 1, 8, std::string(16, '\0')),         // mu-law
      waveWith(1, 1, 12, std::string(16, '\0')),        // bits that are no whole bytes
      waveWith(1, 0, 16, std::string(16, '\0')),        // no channels
      waveWith(1, 1, 16, std::string(16, '\0'), 0),     // no rate
      "RIFF" + littleEndian(4, 4) + "WAVE",             // no chunks
      "RIFX" + makeWave(8000, 1, 16, 4).substr(4),      // big-endian
      makeWave(8000, 1, 16, 4).substr(0, 30),           // format cut
  };
  // The image size tells failing cases apart in the output.
  for (const std::string& image : refused) EXPECT_FALSE(samplesOf(image)) << image.size();
}

}  // namespace
}  // namespace parlomat
