// The desktop program plays recordings through SDL's WAVE loader.
#include <SDL_audio.h>
#include <SDL_error.h>
#include <SDL_rwops.h>

#include <climits>

#include "tool/wave_check.h"

namespace parlomat {

bool isPlayableWave(std::string_view image, std::string* reason) {
  auto refuse = [&](const char* why) {
    if (reason != nullptr) *reason = why;
    return false;
  };
  if (image.empty()) return refuse("empty");
  if (image.size() > size_t(INT_MAX)) return refuse("too large");
  SDL_RWops* source = SDL_RWFromConstMem(image.data(), int(image.size()));
  if (source == nullptr) return refuse(SDL_GetError());
  SDL_AudioSpec spec{};
  Uint8* samples = nullptr;
  Uint32 length = 0;
  // freesrc 1: the loader closes the source whether it succeeds or not.
  if (SDL_LoadWAV_RW(source, 1, &spec, &samples, &length) == nullptr) {
    return refuse(SDL_GetError());
  }
  SDL_FreeWAV(samples);
  if (length == 0) return refuse("no samples");
  return true;
}

}  // namespace parlomat
