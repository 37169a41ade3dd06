// How long a PCM WAVE image plays, by walking its RIFF chunks as Windows'
// player walks them (format first, then the samples). Where there is no SDL
// this is how a WAVE image is judged: the script driver's back-end times a
// play with it, and the tool asks whether Windows would play a recording.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace parlomat {

// The playing time in milliseconds, rounded up, or nothing when the image is
// not a PCM WAVE image such a player accepts.
std::optional<uint64_t> riffWaveLengthMs(const uint8_t* image, size_t size);

}  // namespace parlomat
