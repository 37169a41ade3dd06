/*
 * Plays in-memory WAV images through SDL2's queued audio, loading the library and starting its
 * audio subsystem only when needed. play stops the current sound, decodes the image, reuses or
 * opens a device for its format, queues all samples and unpauses; playing then checks the queue
 * and an estimated end time. playOnceLoaded and startKeptSound keep a copy of a sound asked for
 * before SDL has loaded, and play it once the background load is done. audioReady takes over an
 * audio subsystem already started on the loading thread through takeEarlyStart. Failures leave a
 * reason in outputError_, which is printed to stderr only for an object's first failure.
 */
#include "desktop/sound_player.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace parlomat {

namespace {
// A small device buffer, so that a stop is heard at once; not smaller, so
// that a busy machine does not starve the sound server.
Uint16 bufferFrames(int frequency) { return frequency <= 11025 ? 512 : 1024; }

// The buffer size is left out of the comparison, so a device opened for one sound serves any later
// sound of the same rate, sample format and channels.
bool sameFormat(const SDL_AudioSpec& a, const SDL_AudioSpec& b) {
  return a.freq == b.freq && a.format == b.format && a.channels == b.channels;
}
}  // namespace

SoundPlayer::~SoundPlayer() { close(); }

// Drops any kept sound, closes the device and quits the audio subsystem this player started;
// resetting initTried_ makes the next play start it again.
void SoundPlayer::close() {
  kept_.clear();
  closeDevice();
  if (initOk_) sdl_->QuitSubSystem(SDL_INIT_AUDIO);
  // Audio started early for a play that never came.
  if (!initTried_ && desktop::takeEarlyStart().started) desktop::sdl()->QuitSubSystem(SDL_INIT_AUDIO);
  initOk_ = false;
  initTried_ = false;
}

bool SoundPlayer::startAudio(const desktop::SdlFunctions& sdl, std::string* error) {
  // Hints are set before InitSubSystem, which reads them.
  sdl.SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Zeror Parlomat");
  // SDL would turn SIGINT and SIGTERM into events nobody reads, and the
  // program could no longer be ended from outside.
  sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // SDL returns 0 on success. When passed to startLoadingSdl, this runs on the loading thread.
  if (sdl.InitSubSystem(SDL_INIT_AUDIO) == 0) return true;
  *error = sdl.GetError();
  return false;
}

void SoundPlayer::complainOnce(const char* what) {
  complainOnce(what, sdl_->GetError());
}

void SoundPlayer::complainOnce(const char* what, const char* reason) {
  // outputError_ is updated on every failure, and an empty reason gets a default text, while
  // stderr hears only the first failure.
  outputError_ = reason;
  if (outputError_.empty()) outputError_ = "the audio device did not open";
  if (complained_) return;
  complained_ = true;
  fprintf(stderr, "parlomat: cannot play %s: no audio device: %s\n",
          what != nullptr && what[0] != 0 ? what : "sound", reason);
}

bool SoundPlayer::libraryReady(const char* what) {
  // The first call may wait in sdl() until the load ends; later calls use the cached table.
  if (sdl_ == nullptr) sdl_ = desktop::sdl();
  if (sdl_ == nullptr) complainOnce(what, desktop::sdlLoadError());
  return sdl_ != nullptr;
}

bool SoundPlayer::audioReady(const char* what) {
  if (!initTried_) {
    initTried_ = true;
    desktop::EarlyStart start = desktop::takeEarlyStart();
    // The loading thread did not try, because no starter was given or the result was taken
    // already, so the subsystem is started here on the caller's thread.
    if (!start.tried) start.started = startAudio(*sdl_, &start.error);
    initOk_ = start.started;
    if (!initOk_) {
      complainOnce(what, start.error.c_str());
      // A sound server that comes up later is found at the next play.
      initTried_ = false;
    }
  }
  return initOk_;
}

void SoundPlayer::closeDevice() {
  if (device_ != 0) sdl_->CloseAudioDevice(device_);
  device_ = 0;
  active_ = false;
}

// A device of the same format is reused. Otherwise the old one is closed first; with no changes
// allowed, have keeps the asked rate, format and channels, and deviceFormat_ records the buffer
// size actually given.
bool SoundPlayer::deviceFor(const SDL_AudioSpec& format, const char* what) {
  if (device_ != 0 && sameFormat(deviceFormat_, format)) return true;
  closeDevice();
  SDL_AudioSpec want{};
  want.freq = format.freq;
  want.format = format.format;
  want.channels = format.channels;
  want.samples = bufferFrames(format.freq);
  SDL_AudioSpec have{};
  device_ = sdl_->OpenAudioDevice(nullptr, 0, &want, &have, 0);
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
  // RWFromConstMem takes an int size, so larger images are refused, as are null or empty ones.
  if (image == nullptr || size == 0 || size > size_t(INT_MAX)) return false;
  if (!libraryReady(what)) return false;
  SDL_AudioSpec format{};
  Uint8* samples = nullptr;
  Uint32 length = 0;
  // With freesrc 1, LoadWAV_RW closes the memory stream itself. A decode failure returns false
  // with outputError_ still empty.
  if (sdl_->LoadWAV_RW(sdl_->RWFromConstMem(image, int(size)), 1, &format, &samples, &length) ==
      nullptr)
    return false;
  bool started = false;
  if (audioReady(what) && deviceFor(format, what)) {
    started = sdl_->QueueAudio(device_, samples, length) == 0;
    if (!started) complainOnce(what);
    if (started) {
      // For 16-bit stereo at 44100 Hz a frame is 4 bytes, so 176400 bytes give one second.
      const int frameBytes = int(SDL_AUDIO_BITSIZE(format.format) / 8) * format.channels;
      const double seconds = double(length) / std::max(1, frameBytes * format.freq);
      endsNoEarlierThan_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(seconds));
      active_ = true;
      drained_ = false;
      sdl_->PauseAudioDevice(device_, 0);
    }
  }
  // SDL_QueueAudio copies the samples, so the decoded buffer is freed here whether or not queuing
  // worked.
  sdl_->FreeWAV(samples);
  return started;
}

bool SoundPlayer::playOnceLoaded(const uint8_t* image, size_t size, const char* what) {
  // Returns true when the sound is kept for later; nothing plays until startKeptSound finds the
  // load done.
  if (desktop::sdlLoadDone()) return play(image, size, what);
  stop();
  outputError_.clear();
  if (image == nullptr || size == 0 || size > size_t(INT_MAX)) return false;
  // The image is copied, so the caller's buffer need not stay valid.
  kept_.assign(image, image + size);
  keptWhat_ = what != nullptr ? what : "";
  return true;
}

// Returns true while a kept sound still waits for the load, so the caller calls it again; false
// when nothing is kept or the sound has just been handed to play.
bool SoundPlayer::startKeptSound() {
  if (kept_.empty()) return false;
  desktop::startLoadingSdl(startAudio);
  if (!desktop::sdlLoadDone()) return true;
  // A moved-from vector's contents are unspecified, so it is cleared explicitly.
  const std::vector<uint8_t> image = std::move(kept_);
  kept_.clear();
  play(image.data(), image.size(), keptWhat_.c_str());
  return false;
}

void SoundPlayer::stop() {
  kept_.clear();
  // The device stays open for reuse; it is paused and its queue emptied so the sound stops at
  // once.
  if (device_ == 0) return;
  sdl_->PauseAudioDevice(device_, 1);
  sdl_->ClearQueuedAudio(device_);
  active_ = false;
}

bool SoundPlayer::playing() {
  // A kept sound counts as playing until startKeptSound plays it or a stop drops it.
  if (!kept_.empty()) return true;
  if (!active_ || device_ == 0) return false;
  if (sdl_->GetQueuedAudioSize(device_) > 0) return true;
  const Clock::time_point now = Clock::now();
  // An empty queue is not yet silence. The time the queue was first seen empty is recorded, and
  // the sound counts as playing until the device latency has passed since then and the estimated
  // end has been reached.
  if (!drained_) {
    drained_ = true;
    drainedAt_ = now;
  }
  if (now < drainedAt_ + deviceLatency() || now < endsNoEarlierThan_) return true;
  // Heard to the end: let the device rest until the next sound.
  active_ = false;
  sdl_->PauseAudioDevice(device_, 1);
  return false;
}

}  // namespace parlomat
