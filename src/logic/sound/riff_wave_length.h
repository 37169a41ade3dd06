// How long a PCM WAVE image plays, by walking its RIFF chunks as Windows'
// own player walks them (format first, then the samples). Where a system
// has no SDL, the headless back-end and the tool judge recordings by it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace parlomat {

// The playing time in milliseconds, rounded up, or nothing when the image is
// not a PCM WAVE image.
std::optional<uint64_t> riffWaveLengthMs(const uint8_t* image, size_t size);

}  // namespace parlomat
