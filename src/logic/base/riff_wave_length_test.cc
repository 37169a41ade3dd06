/*
 * Builds WAVE images in memory from chunks and checks riffWaveLengthMs against a table of accepted
 * and refused images.
 */
#include "logic/base/riff_wave_length.h"

#include <gtest/gtest.h>

#include <string>

namespace parlomat {

namespace {

// Little-endian bytes of `value`, lowest first.
std::string le(uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
  return out;
}

// The declared length may differ from the body, making chunks that claim more than they hold; no
// pad byte is added.
std::string chunk(const std::string& tag, const std::string& body, uint32_t declared) {
  return tag + le(declared, 4) + body;
}
std::string chunk(const std::string& tag, const std::string& body) {
  // Odd bodies get the one zero pad byte that the walker skips.
  return chunk(tag, body, uint32_t(body.size())) + (body.size() % 2 ? std::string(1, '\0') : "");
}

// A 16-byte format body: code, channels, rate, byte rate, block align and bits.
std::string format(uint16_t code, uint16_t channels, uint32_t rate, uint16_t bits) {
  return chunk("fmt ", le(code, 2) + le(channels, 2) + le(rate, 4) + le(rate * channels * bits / 8, 4) +
                           le(channels * bits / 8, 2) + le(bits, 2));
}

// The RIFF size counts "WAVE" plus the chunks.
std::string riff(const std::string& chunks) { return "RIFF" + le(uint32_t(4 + chunks.size()), 4) + "WAVE" + chunks; }

std::optional<uint64_t> lengthOf(const std::string& image) {
  return riffWaveLengthMs(reinterpret_cast<const uint8_t*>(image.data()), image.size());
}

TEST(RiffWaveLength, PcmImagesPlayTheirSamplesAndNothingElseIsAccepted) {
  const std::string mono16 = format(1, 1, 22050, 16);
  const std::string samples(2000, '\0');  // 1000 frames: 45.35 ms
  struct Case {
    const char* what;
    std::string image;
    std::optional<uint64_t> ms;
  };
  // Stereo 8-bit at 44100 Hz is 88200 bytes/s, so 88200 bytes play 1000 ms. 441 bytes of mono
  // 16-bit play 441000/44100 = 10 ms. The cut format keeps only 12 body bytes.
  const Case cases[] = {
      {"22050 Hz mono, 16 bits", riff(mono16 + chunk("data", samples)), 46},
      {"44100 Hz stereo, 8 bits", riff(format(1, 2, 44100, 8) + chunk("data", std::string(88200, 'x'))), 1000},
      {"an odd chunk before the samples is padded",
       riff(mono16 + chunk("LIST", "abc") + chunk("data", samples)), 46},
      {"a data length past the end plays what is there",
       riff(mono16 + chunk("data", std::string(441, '\0'), 1 << 30)), 10},
      {"no samples", riff(mono16 + chunk("data", "")), 0},
      {"samples before the format", riff(chunk("data", samples) + mono16), std::nullopt},
      {"no format", riff(chunk("data", samples)), std::nullopt},
      {"floating point", riff(format(3, 1, 22050, 32) + chunk("data", samples)), std::nullopt},
      {"12-bit samples", riff(format(1, 1, 22050, 12) + chunk("data", samples)), std::nullopt},
      {"no channels", riff(format(1, 0, 22050, 16) + chunk("data", samples)), std::nullopt},
      {"a format cut short", riff(mono16.substr(0, 20)), std::nullopt},
      {"not RIFF", "RIFX" + riff(mono16 + chunk("data", samples)).substr(4), std::nullopt},
      {"a huge chunk before the samples", riff(mono16 + chunk("junk", "", 0xFFFFFFFF) + chunk("data", samples)),
       std::nullopt},
      {"too short", "RIFF", std::nullopt},
  };
  // The case description labels any failure.
  for (const Case& c : cases) EXPECT_EQ(lengthOf(c.image), c.ms) << c.what;
  // A null image is refused whatever size is given.
  EXPECT_EQ(riffWaveLengthMs(nullptr, 100), std::nullopt);
}

}  // namespace

}  // namespace parlomat
