/*
 * Feeds sine-wave WAVE images through slowedWave, then reads the result's header and estimates its
 * pitch from zero crossings. It expects the same rate and channels, 16 bits, 2 / kSlowTempo = 3
 * seconds, and 440 Hz within 2%. Empty, non-WAVE and sampleless images must be refused.
 */
#include "tool/time_stretch.h"

#include <gtest/gtest.h>

#include <cmath>

#include "logic/base/byte_order.h"
#include "logic/sound/pcm_wave.h"
#include "tool/wave_check.h"

namespace parlomat {

namespace {

// A sine of `hertz` for `seconds`, as `bits`-bit PCM in `channels` channels.
std::string sine(double hertz, double seconds, uint32_t rate, uint16_t channels, uint16_t bits) {
  std::string pcm;
  for (uint32_t i = 0; i < uint32_t(seconds * rate); ++i) {
    // The sine is at half of full scale. 8-bit PCM is unsigned around 128, 16-bit is signed
    // little-endian, and every channel gets the same value.
    double value = 0.5 * std::sin(2 * M_PI * hertz * i / rate);
    for (uint16_t c = 0; c < channels; ++c) {
      if (bits == 8) {
        pcm += char(uint8_t(128 + std::lround(value * 127)));
      } else {
        unsigned char sample[2];
        putLittleEndian16(uint16_t(int16_t(std::lround(value * 32767))), sample);
        pcm.append(reinterpret_cast<char*>(sample), 2);
      }
    }
  }
  return pcmWaveImage(rate, channels, bits, pcm);
}

struct Heard {
  uint32_t rate = 0;
  uint16_t channels = 0;
  uint16_t bits = 0;
  double seconds = 0;
  double hertz = 0;  // of the first channel, from its zero crossings
};

// What a 16-bit PCM image the stretch wrote holds.
Heard hear(const std::string& wave) {
  auto bytes = reinterpret_cast<const unsigned char*>(wave.data());
  // These are the fixed offsets of the canonical 44-byte header: channels at 22, rate at 24, bits
  // at 34, data length at 40 and samples from 44. The braces fill rate, channels and bits in that
  // order.
  Heard heard{getLittleEndian32(bytes + 24), getLittleEndian16(bytes + 22), getLittleEndian16(bytes + 34)};
  const size_t frames = getLittleEndian32(bytes + 40) / (2u * heard.channels);
  heard.seconds = double(frames) / heard.rate;
  // The middle half, away from the stretch's start and end.
  int crossings = 0;
  int16_t last = 0;
  for (size_t frame = frames / 4; frame < frames * 3 / 4; ++frame) {
    auto sample = int16_t(getLittleEndian16(bytes + 44 + frame * 2 * heard.channels));
    // The range's first frame only seeds last. Each period crosses zero twice: 3 s at 22050 Hz is
    // 66150 frames, the middle 33075 frames last 1.5 s, and 440 Hz gives about 1320 crossings, so
    // 1320 / 2 / 1.5 = 440.
    if (frame > frames / 4 && (last < 0) != (sample < 0)) ++crossings;
    last = sample;
  }
  heard.hertz = crossings / 2.0 / (double(frames / 2) / heard.rate);
  return heard;
}

TEST(TimeStretch, ASlowRecordingLastsHalfAsLongAgainAtTheSamePitch) {
  struct Case {
    const char* what;
    uint32_t rate;
    uint16_t channels;
    uint16_t bits;
  };
  const Case cases[] = {
      {"22050 Hz mono, 16 bits", 22050, 1, 16},
      {"44100 Hz stereo, 8 bits", 44100, 2, 8},
  };
  for (const Case& c : cases) {
    std::string slowed;
    ASSERT_EQ(slowedWave(sine(440, 2.0, c.rate, c.channels, c.bits), slowed), Status::Ok) << c.what;
    EXPECT_EQ(checkPlayableWave(slowed), Status::Ok) << c.what;
    Heard heard = hear(slowed);
    EXPECT_EQ(heard.rate, c.rate) << c.what;
    EXPECT_EQ(heard.channels, c.channels) << c.what;
    EXPECT_EQ(heard.bits, 16) << c.what;
    EXPECT_NEAR(heard.seconds, 2.0 / kSlowTempo, 0.05) << c.what;
    EXPECT_NEAR(heard.hertz, 440, 440 * 0.02) << c.what << ": the pitch is kept";
  }
}

TEST(TimeStretch, WhatIsNoWaveImageIsRefused) {
  std::string slowed;
  for (const std::string& bytes : {std::string(), std::string("not a WAVE image"), pcmWaveImage(22050, 1, 16, "")}) {
    EXPECT_EQ(slowedWave(bytes, slowed), Status::NotPlayable) << bytes;
  }
}

}  // namespace

}  // namespace parlomat
