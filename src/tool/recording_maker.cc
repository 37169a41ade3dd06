#include "tool/recording_maker.h"

#include <cstdint>
#include <vector>

#include "logic/cipher/crypto_interface.h"
#include "tool/recording_cipher.h"
#include "tool/speech.h"
#include "tool/tool_files.h"
#include "tool/wave_image.h"

namespace parlomat {

namespace {

std::string writeEnciphered(std::string_view wave, const std::filesystem::path& target) {
  std::string cipher;
  std::string error = encipherPlayable(wave, password, cipher);
  if (error.empty()) writeFileAtomically(target, cipher, error);
  return error;
}

}  // namespace

std::string makeSpokenRecording(const PronunciationTable& table, std::string_view text,
                                const std::filesystem::path& target) {
  std::vector<int16_t> samples;
  std::string error;
  if (!synthesise(speechInput(table, text), samples, error)) return error;
  return writeEnciphered(waveImage(samples, speechSampleRate()), target);
}

std::string makeRecordingFromWave(const std::filesystem::path& wave,
                                  const std::filesystem::path& target) {
  std::string bytes;
  std::string error;
  if (!readWholeFile(wave, bytes, error)) return error;
  return writeEnciphered(bytes, target);
}

}  // namespace parlomat
