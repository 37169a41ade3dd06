// How long a WAVE image plays: read with SDL's WAVE loader on Linux,
// by walking its RIFF chunks where there is no SDL (Windows, the web).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace parlomat {

// The playing time in milliseconds, rounded up, or nothing when the image is
// not a WAVE image the loader accepts.
std::optional<uint64_t> waveLengthMs(const uint8_t* image, size_t size);

}  // namespace parlomat
