// Makes one enciphered recording file, from speech or from a WAVE file.
// Each refuses to write anything the program could not play.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tool/pronunciations.h"

namespace parlomat {

// Speaks `text` with the running espeak-ng instance (see speech.h), our
// pronunciations applied, and writes it enciphered to `target`. Returns an
// error, or empty when written.
std::string makeSpokenRecording(const PronunciationTable& table, std::string_view text,
                                const std::filesystem::path& target);

// Enciphers the WAVE file `wave` into `target`. Returns an error, or empty.
std::string makeRecordingFromWave(const std::filesystem::path& wave,
                                  const std::filesystem::path& target);

}  // namespace parlomat
