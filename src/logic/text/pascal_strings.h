// Length-prefixed strings: byte 0 holds the length (0 to 255), bytes 1..n the
// characters of the program's 8-bit text, no terminator. A buffer is 256
// bytes and holds a string in either form, so conversions work in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace parlomat {

using Str255 = unsigned char[256];
using StringPtr = unsigned char*;
using ConstStringPtr = const unsigned char*;
using OSErr = int16_t;

inline constexpr size_t kMaxPStrLen = 255;

// Zero-terminated to Pascal, in place. A longer string is cut at 255.
void xpCtoPstr(char* theString);
// Pascal to zero-terminated, in place.
void xpPtoCstr(unsigned char* theString);
// Copies the whole of `here` (length byte and characters) to `that`;
// overlapping buffers are allowed.
void pStrCopy(ConstStringPtr here, StringPtr that);
// Appends `here` to `that`; the result is cut at 255 characters.
void pStrCat(ConstStringPtr here, StringPtr that);
// Fills `that` from a zero-terminated string, cut at 255 characters.
void pStrFromC(const char* text, StringPtr that);
// Copies `here` into `that` (256 bytes) as a zero-terminated string.
void pStrToC(ConstStringPtr here, char* that);
// The characters of a Pascal string.
std::string pStrText(ConstStringPtr here);

// A Pascal string held in its own 256-byte buffer, made from a literal, for
// the program's fixed texts: PString("Audio").
struct PString {
  Str255 text{};
  explicit PString(const char* literal) { pStrFromC(literal, text); }
  operator StringPtr() { return text; }
  operator ConstStringPtr() const { return text; }
};

}  // namespace parlomat
