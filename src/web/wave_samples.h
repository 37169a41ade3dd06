// The samples of a WAVE image, as Web Audio takes them: one run of floats
// from -1 to 1 per channel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace parlomat {

struct WaveSamples {
  uint32_t rate = 0;
  uint16_t channels = 0;
  size_t frames = 0;
  std::vector<float> samples;  // channel after channel, `frames` each
};

// The samples of `image`, or nothing when it is not a WAVE image of integer
// PCM (8 to 32 bits) or IEEE float (32 or 64 bits), plainly or in the
// extensible format. Chunks are walked as the players do (format first,
// then the samples; a data chunk longer than the image plays what is there).
std::optional<WaveSamples> waveSamples(const uint8_t* image, size_t size);

}  // namespace parlomat
