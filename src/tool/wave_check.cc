/*
 * Refuses empty or over-INT_MAX images before asking the loader, then requires that loadWave
 * accepts the image and finds samples.
 */
#include "tool/wave_check.h"

#include <climits>
#include <utility>

#include "logic/sound/wave_chunks.h"
#include "tool/wave_loader.h"

namespace parlomat {

Status checkPlayableWave(std::string_view image) {
  auto refuse = [](std::string why) { return Status(Status::NotPlayable, std::move(why)); };
  if (image.empty()) return refuse("empty");
  if (image.size() > size_t(INT_MAX)) return refuse("too large");
  bool hasSamples = false;
  Status load = loadWave(image, hasSamples);
  if (!load.ok()) return load;
  if (!hasSamples) return refuse("no samples");
  return {};
}

// plain is taken by value because the clamp rewrites its chunk lengths in place.
Status checkPlayableRecording(std::string plain, std::string* cut) {
  ChunkClamp clamp = clampWaveChunks(reinterpret_cast<uint8_t*>(plain.data()), plain.size());
  if (cut != nullptr) *cut = clamp.what;
  return checkPlayableWave(plain);
}

}  // namespace parlomat
