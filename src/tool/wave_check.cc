#include "tool/wave_check.h"

#include <climits>
#include <utility>

#include "logic/sound/wave_chunks.h"
#include "tool/wave_loader.h"

namespace parlomat {

bool isPlayableWave(std::string_view image, std::string* reason) {
  auto refuse = [&](std::string why) {
    if (reason != nullptr) *reason = std::move(why);
    return false;
  };
  if (image.empty()) return refuse("empty");
  if (image.size() > size_t(INT_MAX)) return refuse("too large");
  WaveLoad load = loadWave(image);
  if (!load.loaded) return refuse(std::move(load.reason));
  if (!load.hasSamples) return refuse("no samples");
  return true;
}

bool isPlayableRecording(std::string plain, std::string* reason, std::string* cut) {
  parlomat::ChunkClamp clamp =
      parlomat::clampWaveChunks(reinterpret_cast<uint8_t*>(plain.data()), plain.size());
  if (cut != nullptr) *cut = clamp.what;
  return isPlayableWave(plain, reason);
}

}  // namespace parlomat
