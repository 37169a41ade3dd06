// WAVE images from memory on the default audio device (SDL2, loaded at the
// first play that waits if it has not loaded by then; one that does not wait
// is kept until it has). One sound at a time; each play first stops the one
// before.
#pragma once

#include <SDL.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "desktop/sdl_library.h"

namespace parlomat {

class SoundPlayer {
 public:
  SoundPlayer() = default;
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Stops the current sound, then starts `image`. False when the image is not
  // a WAVE image SDL can read (silently) or there is no audio device (said
  // once on standard error, naming `what`).
  bool play(const uint8_t* image, size_t size, const char* what);
  // As play(), without waiting for SDL: until it has loaded, a copy of
  // `image` is kept (true at once, or false when there is no image at all)
  // and startKeptSound() starts it. A missing device is then said on
  // standard error, as play() says it; an image SDL cannot read, nowhere.
  bool playOnceLoaded(const uint8_t* image, size_t size, const char* what);
  // Starts the kept sound if SDL has loaded, beginning the load if nothing
  // has; true while a sound is still kept.
  bool startKeptSound();
  bool keepsSound() const { return !kept_.empty(); }
  // After a failed play: SDL's reason when the audio output failed, or null
  // when the image was at fault.
  const char* outputError() const { return outputError_.empty() ? nullptr : outputError_.c_str(); }
  void stop();
  // Stops and closes the device and the audio subsystem; a later play opens
  // them again.
  void close();
  // True until the last sound has been heard to its end, device latency
  // included, and while a sound is kept for SDL.
  bool playing();
  // Starts SDL's audio subsystem as the player wants it; for
  // desktop::startLoadingSdl.
  static bool startAudio(const desktop::SdlFunctions& sdl, std::string* error);

 private:
  using Clock = std::chrono::steady_clock;
  bool libraryReady(const char* what);
  bool audioReady(const char* what);
  bool deviceFor(const SDL_AudioSpec& format, const char* what);
  void closeDevice();
  void complainOnce(const char* what);
  void complainOnce(const char* what, const char* reason);
  Clock::duration deviceLatency() const;

  const desktop::SdlFunctions* sdl_ = nullptr;
  std::vector<uint8_t> kept_;  // a sound asked for before SDL had loaded
  std::string keptWhat_;
  bool initTried_ = false;
  bool initOk_ = false;
  bool complained_ = false;
  std::string outputError_;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec deviceFormat_{};
  bool active_ = false;
  bool drained_ = false;
  Clock::time_point drainedAt_{};
  Clock::time_point endsNoEarlierThan_{};
};

}  // namespace parlomat
