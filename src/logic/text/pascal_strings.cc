/*
 * Converts between length-prefixed and zero-terminated strings, and copies or joins them. Every
 * move uses memmove, so source and destination may overlap or share one buffer.
 */
#include "logic/text/pascal_strings.h"

#include <cstring>

namespace parlomat {

void xpCtoPstr(char* theString) {
  // strnlen caps the length at 255 so it fits the length byte. memmove then shifts the characters
  // up by one in place to make room for it.
  size_t n = strnlen(theString, kMaxPStrLen);
  memmove(theString + 1, theString, n);
  theString[0] = static_cast<char>(n);
}

void xpPtoCstr(unsigned char* theString) {
  size_t n = theString[0];
  memmove(theString, theString + 1, n);
  theString[n] = 0;
}

void pStrCopy(ConstStringPtr here, StringPtr that) {
  memmove(that, here, size_t(here[0]) + 1);
}

void pStrCat(ConstStringPtr here, StringPtr that) {
  size_t have = that[0];
  size_t add = here[0];
  // Worked example: with 250 held and 10 to add, add becomes 5 and the result has length 255.
  if (have + add > kMaxPStrLen) add = kMaxPStrLen - have;
  memmove(that + 1 + have, here + 1, add);
  that[0] = static_cast<unsigned char>(have + add);
}

void pStrToC(ConstStringPtr here, char* that) {
  memmove(that, here + 1, here[0]);
  that[here[0]] = 0;
}

std::string pStrText(ConstStringPtr here) {
  return std::string(reinterpret_cast<const char*>(here + 1), here[0]);
}

void pStrFromC(const char* text, StringPtr that) {
  size_t n = strnlen(text, kMaxPStrLen);
  memmove(that + 1, text, n);
  that[0] = static_cast<unsigned char>(n);
}

}  // namespace parlomat
