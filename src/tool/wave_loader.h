// The WAVE loader the program plays recordings with, one per system
// (wave_check_SYSTEM.cc): SDL2's on Linux, the system player's PCM reading
// on Windows.
#pragma once

#include <string_view>

#include "logic/base/status.h"

namespace parlomat {

// The loader's verdict on `image`, which is not empty and at most INT_MAX
// bytes long: Status::NotPlayable with the loader's reason when it refuses
// it, else whether it holds any sample in `hasSamples`.
Status loadWave(std::string_view image, bool& hasSamples);

}  // namespace parlomat
