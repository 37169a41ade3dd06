#include "desktop/sound_player.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace parlomat {

namespace {
// A small device buffer, so that a stop is heard at once; not smaller, so
// that a busy machine does not starve the sound server.
Uint16 bufferFrames(int frequency) { return frequency <= 11025 ? 512 : 1024; }

bool sameFormat(const SDL_AudioSpec& a, const SDL_AudioSpec& b) {
  return a.freq == b.freq && a.format == b.format && a.channels == b.channels;
}
}  // namespace

SoundPlayer::~SoundPlayer() { close(); }

void SoundPlayer::close() {
  closeDevice();
  if (initOk_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  initOk_ = false;
  initTried_ = false;
}

void SoundPlayer::complainOnce(const char* what) {
  outputError_ = SDL_GetError();
  if (outputError_.empty()) outputError_ = "the audio device did not open";
  if (complained_) return;
  complained_ = true;
  fprintf(stderr, "parlomat: cannot play %s: no audio device: %s\n",
          what != nullptr && what[0] != 0 ? what : "sound", SDL_GetError());
}

bool SoundPlayer::audioReady(const char* what) {
  if (!initTried_) {
    initTried_ = true;
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Zeror Parlomat");
    // SDL would turn SIGINT and SIGTERM into events nobody reads, and the
    // program could no longer be ended from outside.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    initOk_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!initOk_) {
      complainOnce(what);
      // A sound server that comes up later is found at the next play.
      initTried_ = false;
    }
  }
  return initOk_;
}

void SoundPlayer::closeDevice() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  device_ = 0;
  active_ = false;
}

bool SoundPlayer::deviceFor(const SDL_AudioSpec& format, const char* what) {
  if (device_ != 0 && sameFormat(deviceFormat_, format)) return true;
  closeDevice();
  SDL_AudioSpec want{};
  want.freq = format.freq;
  want.format = format.format;
  want.channels = format.channels;
  want.samples = bufferFrames(format.freq);
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    complainOnce(what);
    return false;
  }
  deviceFormat_ = have;
  return true;
}

SoundPlayer::Clock::duration SoundPlayer::deviceLatency() const {
  // The buffer the device has taken last, and one more on its way out.
  const double seconds = 2.0 * deviceFormat_.samples / std::max(1, deviceFormat_.freq);
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)) +
         std::chrono::milliseconds(10);
}

bool SoundPlayer::play(const uint8_t* image, size_t size, const char* what) {
  stop();
  outputError_.clear();
  if (image == nullptr || size == 0 || size > size_t(INT_MAX)) return false;
  SDL_AudioSpec format{};
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV_RW(SDL_RWFromConstMem(image, int(size)), 1, &format, &samples, &length) ==
      nullptr)
    return false;
  bool started = false;
  if (audioReady(what) && deviceFor(format, what)) {
    started = SDL_QueueAudio(device_, samples, length) == 0;
    if (!started) complainOnce(what);
    if (started) {
      const int frameBytes = int(SDL_AUDIO_BITSIZE(format.format) / 8) * format.channels;
      const double seconds = double(length) / std::max(1, frameBytes * format.freq);
      endsNoEarlierThan_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(seconds));
      active_ = true;
      drained_ = false;
      SDL_PauseAudioDevice(device_, 0);
    }
  }
  SDL_FreeWAV(samples);
  return started;
}

void SoundPlayer::stop() {
  if (device_ == 0) return;
  SDL_PauseAudioDevice(device_, 1);
  SDL_ClearQueuedAudio(device_);
  active_ = false;
}

bool SoundPlayer::playing() {
  if (!active_ || device_ == 0) return false;
  if (SDL_GetQueuedAudioSize(device_) > 0) return true;
  const Clock::time_point now = Clock::now();
  if (!drained_) {
    drained_ = true;
    drainedAt_ = now;
  }
  if (now < drainedAt_ + deviceLatency() || now < endsNoEarlierThan_) return true;
  // Heard to the end: let the device rest until the next sound.
  active_ = false;
  SDL_PauseAudioDevice(device_, 1);
  return false;
}

}  // namespace parlomat
