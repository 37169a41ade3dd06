/*
 * Turns either text or an existing WAVE file into an enciphered recording on disk. Text is mapped
 * through the pronunciation table, synthesised at the chosen pace, and wrapped as a WAVE image. A
 * file's bytes are read as they are and time-stretched unless the pace is Normal. Both paths end
 * in writeEnciphered, which enciphers under `password` only once the image is known to be
 * playable, then writes the file atomically.
 */
#include "tool/recording_maker.h"

#include <cstdint>
#include <string>
#include <vector>

#include "logic/cipher/crypto_interface.h"
#include "tool/recording_cipher.h"
#include "tool/time_stretch.h"
#include "tool/tool_files.h"
#include "tool/wave_image.h"

namespace parlomat {

namespace {

Status writeEnciphered(std::string_view wave, const std::filesystem::path& target) {
  std::string cipher;
  // If enciphering fails, nothing is written, so an unplayable image never reaches `target`.
  if (Status enciphered = encipherPlayable(wave, password, cipher); !enciphered.ok()) return enciphered;
  return writeFileAtomically(target, cipher);
}

}  // namespace

Status makeSpokenRecording(const PronunciationTable& table, std::string_view text, Pace pace,
                           const std::filesystem::path& target) {
  std::vector<int16_t> samples;
  // Here the pace goes into synthesis itself, whereas WAVE files are slowed afterwards.
  if (Status spoken = synthesise(speechInput(table, text), pace, samples); !spoken.ok()) return spoken;
  return writeEnciphered(waveImage(samples, speechSampleRate()), target);
}

Status makeRecordingFromWave(const std::filesystem::path& wave, Pace pace,
                             const std::filesystem::path& target) {
  std::string bytes;
  if (Status read = readWholeFile(wave, bytes); !read.ok()) return read;
  // At Normal pace the file's bytes are used as read; any other pace goes through slowedWave.
  if (pace == Pace::Normal) return writeEnciphered(bytes, target);
  std::string slowed;
  if (Status slow = slowedWave(bytes, slowed); !slow.ok()) return slow;
  return writeEnciphered(slowed, target);
}

}  // namespace parlomat
