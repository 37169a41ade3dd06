// The program's enciphered data files: nothing but 8-byte cipher blocks, the
// plaintext as long as the file, all under one pass phrase.
#pragma once

#include <cstdint>

#include "logic/toolbox/pascal_strings.h"

// The pass phrase of every data file.
extern const char password[16];

// Files larger than this are refused rather than read whole.
inline constexpr uint32_t kMaxEncipheredFileBytes = 64u * 1024u * 1024u;

// Reads the file `fName` (the program's text) whole into a new buffer of
// *size + 8 bytes (the last 8 zero) from malloc and deciphers it there with
// `password`. The buffer belongs to the caller (release with free), also
// when the result is 1. *text is null and *size 0 first, so a null *text
// afterwards means no buffer.
// Returns 0 when deciphered; 1 when the file cannot be opened or read whole,
// is too large, or its length is not a multiple of 8 ("Decode error").
OSErr decryptFile(const char* fName, uint8_t** text, uint32_t* size);
