// Plain letters for the accented letters of Windows-1252 file names.
#pragma once

#include "logic/text/pascal_strings.h"

namespace parlomat {

// A byte above 'z' (0x7A): accented letters, and also '{' '|' '}' '~' DEL.
inline bool isHiAscii(unsigned char c) { return c > 0x7A; }

// The plain letter of an accented lower-case letter that has one (á é í ó ú,
// â ê î ô û, ä ë ï ö ü, ç); any other byte unchanged.
char hiAsciiToLow(char find);
// Replaces every high character of `text` by hiAsciiToLow of it, in place.
// Answers 1 when at least one high character was met, else 0.
int hiAsciiToFileName(StringPtr text);

}  // namespace parlomat
