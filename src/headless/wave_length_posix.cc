/*
 * Measures a WAVE image with SDL: the bytes are wrapped in a read-only memory stream and decoded,
 * and the decoded samples are freed at once. Only their byte length and the decoded format are
 * kept to compute the time.
 */
#include "headless/wave_length.h"

#include <SDL_audio.h>
#include <SDL_rwops.h>

#include <climits>

namespace parlomat {

std::optional<uint64_t> waveLengthMs(const uint8_t* image, size_t size) {
  // SDL_RWFromConstMem takes an int size, so images over INT_MAX bytes are refused.
  if (image == nullptr || size == 0 || size > size_t(INT_MAX)) return std::nullopt;
  SDL_RWops* source = SDL_RWFromConstMem(image, int(size));
  if (source == nullptr) return std::nullopt;
  SDL_AudioSpec spec{};
  Uint8* samples = nullptr;
  Uint32 length = 0;
  // The loader closes the source (freesrc 1) whether it succeeds or not.
  if (SDL_LoadWAV_RW(source, 1, &spec, &samples, &length) == nullptr) return std::nullopt;
  SDL_FreeWAV(samples);
  uint64_t bytesPerSecond =
      uint64_t(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
  if (spec.freq <= 0 || bytesPerSecond == 0) return std::nullopt;
  // Rounded up; for example 2000 bytes at 44100 bytes/s give (2000000 + 44099) / 44100 = 46 ms.
  return (uint64_t(length) * 1000 + bytesPerSecond - 1) / bytesPerSecond;
}

}  // namespace parlomat
