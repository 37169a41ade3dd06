// The WAVE loader the program plays recordings with, one per system
// (wave_check_SYSTEM.cc): SDL2's on Linux, the system player's PCM reading
// on Windows.
#pragma once

#include <string>
#include <string_view>

namespace parlomat {

struct WaveLoad {
  bool loaded = false;
  bool hasSamples = false;
  std::string reason;  // the loader's, when it refuses
};

// The loader's verdict on `image`, which is not empty and at most INT_MAX
// bytes long.
WaveLoad loadWave(std::string_view image);

}  // namespace parlomat
