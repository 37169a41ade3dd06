// The desktop program plays recordings through SDL's WAVE loader.
#include <SDL_audio.h>
#include <SDL_error.h>
#include <SDL_rwops.h>

#include "tool/wave_loader.h"

namespace parlomat {

Status loadWave(std::string_view image, bool& hasSamples) {
  SDL_RWops* source = SDL_RWFromConstMem(image.data(), int(image.size()));
  if (source == nullptr) return Status(Status::NotPlayable, SDL_GetError());
  SDL_AudioSpec spec{};
  Uint8* samples = nullptr;
  Uint32 length = 0;
  // freesrc 1: the loader closes the source whether it succeeds or not.
  if (SDL_LoadWAV_RW(source, 1, &spec, &samples, &length) == nullptr) {
    return Status(Status::NotPlayable, SDL_GetError());
  }
  SDL_FreeWAV(samples);
  hasSamples = length > 0;
  return {};
}

}  // namespace parlomat
