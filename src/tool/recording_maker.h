// Makes one enciphered recording file, from speech or from a WAVE file.
// Each refuses to write anything the program could not play.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tool/pronunciations.h"

// Enciphers the WAVE image `wave` with `phrases` into `cipher`, once the
// image the program would play (padded to whole blocks) is known playable.
// Returns an error, or empty.
std::string encipherPlayable(std::string_view wave, const char* phrases, std::string& cipher);

// Speaks `text` with the running espeak-ng instance (see speech.h), our
// pronunciations applied, and writes it enciphered to `target`. Returns an
// error, or empty when written.
std::string makeSpokenRecording(const PronunciationTable& table, std::string_view text,
                                const std::filesystem::path& target);

// Enciphers the WAVE file `wave` into `target`. Returns an error, or empty.
std::string makeRecordingFromWave(const std::filesystem::path& wave,
                                  const std::filesystem::path& target);
