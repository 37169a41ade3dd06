// The order of the sorted name list, the same on every back-end so that row
// numbers agree everywhere: letters compared without case, an accented letter
// as its plain letter ("Réaumur" next to "Reaumur"), ties by byte value.
#pragma once

namespace parlomat {

// The plain lower-case letter of a Windows-1252 byte, or the byte itself.
unsigned char nameFoldChar(unsigned char c);
// Negative, 0 or positive as `a` sorts before, with or after `b`.
int nameListCompare(const char* a, const char* b);
// True when `text` begins with `prefix`, letters compared as the order does.
bool nameHasPrefix(const char* text, const char* prefix);

}  // namespace parlomat
