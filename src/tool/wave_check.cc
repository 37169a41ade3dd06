#include "tool/wave_check.h"

#include "logic/playwave/wave_chunks.h"

namespace parlomat {

bool isPlayableRecording(std::string plain, std::string* reason, std::string* cut) {
  parlomat::ChunkClamp clamp =
      parlomat::clampWaveChunks(reinterpret_cast<uint8_t*>(plain.data()), plain.size());
  if (cut != nullptr) *cut = clamp.what;
  return isPlayableWave(plain, reason);
}

}  // namespace parlomat
