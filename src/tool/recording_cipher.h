// Recordings as the program stores them: the WAVE image padded with zeros
// to whole 8-byte blocks and enciphered under a phrase list.
#pragma once

#include <string>
#include <string_view>

#include "logic/base/status.h"
#include "logic/cipher/cipher_blocks.h"

namespace parlomat {

// Pads `plain` with zeros to a multiple of 8 bytes and enciphers it with
// `phrases` (one phrase, or several joined by "/"). Fails when the result
// would be larger than the program reads, or the phrase list gives no key.
Status encipherRecording(std::string_view plain, const char* phrases, std::string& cipher);

// Enciphers the WAVE image `wave` with `phrases` into `cipher`, once the
// image the program would play (padded to whole blocks) is known playable.
Status encipherPlayable(std::string_view wave, const char* phrases, std::string& cipher);

// Deciphers a whole file's bytes with `phrases`, padding included. Fails
// when the length is not a multiple of 8, the file is larger than the
// program reads, or the phrase list gives no key.
Status decipherRecording(std::string_view cipher, const char* phrases, std::string& plain);

}  // namespace parlomat
