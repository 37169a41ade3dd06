// Makes one enciphered recording file, from speech or from a WAVE file, at
// the normal pace or slowly. Each refuses to write anything the program
// could not play.
#pragma once

#include <filesystem>
#include <string_view>

#include "logic/base/status.h"
#include "tool/pronunciations.h"
#include "tool/speech.h"

namespace parlomat {

// Speaks `text` with the running espeak-ng instance (see speech.h), our
// pronunciations applied, and writes it enciphered to `target`.
Status makeSpokenRecording(const PronunciationTable& table, std::string_view text, Pace pace,
                           const std::filesystem::path& target);

// Enciphers the WAVE file `wave` into `target`; slowly: stretched in time,
// its pitch kept.
Status makeRecordingFromWave(const std::filesystem::path& wave, Pace pace,
                             const std::filesystem::path& target);

}  // namespace parlomat
