// The program's enciphered data files: nothing but 8-byte cipher blocks, the
// plaintext as long as the file, all under one pass phrase.
#pragma once

#include <cstdint>

#include "logic/base/status.h"
#include "logic/files/file_system.h"

namespace parlomat {

// The pass phrase of every data file.
extern const char password[16];

// Files larger than this are refused rather than read whole.
inline constexpr uint32_t kMaxEncipheredFileBytes = 64u * 1024u * 1024u;

// Reads the file `fName` (the program's text) whole into a new buffer of
// *size + 8 bytes (the last 8 zero) from malloc and deciphers it there with
// `password`. The buffer belongs to the caller (release with free), also
// when deciphering failed. *text is null and *size 0 first, so a null *text
// afterwards means no buffer.
// Status::BadLength when its length is not a multiple of 8 (the caller says
// "Decode error"); the file system's status when it cannot be opened or read
// whole or is too large.
Status decryptFile(FileSystem& files, const char* fName, uint8_t** text, uint32_t* size);

}  // namespace parlomat
