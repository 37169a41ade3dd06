// The stretch is SoundTouch's (tempo changed, pitch kept), on samples that
// SDL's WAVE loader reads and converts to floating point, as SoundTouch
// takes them.
#include <SDL_audio.h>
#include <SDL_error.h>
#include <SDL_rwops.h>
#include <soundtouch/SoundTouch.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "logic/base/byte_order.h"
#include "logic/sound/pcm_wave.h"
#include "logic/sound/wave_chunks.h"
#include "tool/time_stretch.h"

namespace parlomat {

namespace {

// Decoded audio: interleaved holds `channels` values per frame, each a float as the stretch takes
// it.
struct Samples {
  int rate = 0;
  int channels = 0;
  std::vector<float> interleaved;
};

Status notPlayable(const std::string& why) { return Status(Status::NotPlayable, why); }

// The samples of `wave` as floats, whatever format the file holds.
Status floatSamples(std::string_view wave, Samples& out) {
  // SDL_RWFromConstMem takes an int size, hence the INT_MAX limit.
  if (wave.empty() || wave.size() > size_t(INT_MAX)) return notPlayable("not a WAVE image the loader reads");
  // A chunk length past the end would make the loader ask for that much.
  std::string image(wave);
  // The clamp rewrites chunk lengths in place, so it works on a copy of the read-only view.
  clampWaveChunks(reinterpret_cast<uint8_t*>(image.data()), image.size());
  SDL_RWops* source = SDL_RWFromConstMem(image.data(), int(image.size()));
  if (source == nullptr) return notPlayable(SDL_GetError());
  SDL_AudioSpec spec{};
  Uint8* loaded = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV_RW(source, 1, &spec, &loaded, &length) == nullptr) return notPlayable(SDL_GetError());
  SDL_AudioCVT convert;
  // Channels and rate stay the same, so only the sample format changes, to native-order float; a
  // result of 0 means the data is float already and needs no conversion.
  int needed = SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels,
                                 spec.freq);
  if (needed < 0) {
    SDL_FreeWAV(loaded);
    return notPlayable(SDL_GetError());
  }
  // SDL_ConvertAudio works in place and needs len_mult times the input length; 16-bit to float
  // doubles the data, for example.
  std::vector<Uint8> buffer(size_t(length) * size_t(needed ? convert.len_mult : 1));
  std::copy(loaded, loaded + length, buffer.begin());
  SDL_FreeWAV(loaded);
  size_t bytes = length;
  if (needed) {
    convert.buf = buffer.data();
    convert.len = int(length);
    if (SDL_ConvertAudio(&convert) != 0) return notPlayable(SDL_GetError());
    bytes = size_t(convert.len_cvt);
  }
  out.rate = spec.freq;
  out.channels = spec.channels;
  // Without conversion the loaded bytes already are floats; with it, only len_cvt bytes of the
  // larger buffer hold data.
  out.interleaved.resize(bytes / sizeof(float));
  std::copy_n(buffer.data(), out.interleaved.size() * sizeof(float),
              reinterpret_cast<Uint8*>(out.interleaved.data()));
  return {};
}

std::vector<float> stretched(const Samples& in) {
  soundtouch::SoundTouch stretcher;
  stretcher.setSampleRate(uint(in.rate));
  stretcher.setChannels(uint(in.channels));
  stretcher.setTempo(kSlowTempo);
  // SoundTouch counts frames, not single values.
  const size_t frames = in.interleaved.size() / size_t(in.channels);
  stretcher.putSamples(in.interleaved.data(), uint(frames));
  // flush drains the samples still held inside the stretcher, so the end of the sound is kept.
  stretcher.flush();
  std::vector<float> out(size_t(stretcher.numSamples()) * size_t(in.channels));
  size_t got = stretcher.receiveSamples(out.data(), stretcher.numSamples());
  out.resize(got * size_t(in.channels));
  return out;
}

std::string pcm16(const std::vector<float>& samples) {
  std::string pcm(samples.size() * 2, '\0');
  auto* at = reinterpret_cast<unsigned char*>(pcm.data());
  for (float sample : samples) {
    // Clamping keeps a sample past full scale from wrapping: 0.5 becomes lround(16383.5) = 16384,
    // and -1 becomes -32767.
    long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
    putLittleEndian16(uint16_t(int16_t(value)), at);
    at += 2;
  }
  return pcm;
}

}  // namespace

Status timeStretchAvailable() { return {}; }

Status slowedWave(std::string_view wave, std::string& slowed) {
  Samples samples;
  if (Status read = floatSamples(wave, samples); !read.ok()) return read;
  // SoundTouch takes 1 to SOUNDTOUCH_MAX_CHANNELS channels and a positive rate; an image with a
  // header but no samples is refused next.
  if (samples.channels < 1 || samples.channels > SOUNDTOUCH_MAX_CHANNELS || samples.rate <= 0) {
    return notPlayable(std::to_string(samples.channels) + " channels: more than the stretch takes");
  }
  if (samples.interleaved.empty()) return notPlayable("no samples");
  slowed = pcmWaveImage(uint32_t(samples.rate), uint16_t(samples.channels), 16, pcm16(stretched(samples)));
  return {};
}

}  // namespace parlomat
