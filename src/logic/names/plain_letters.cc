/*
 * Replaces accented Windows-1252 bytes with plain ASCII letters, one byte at a time and, for
 * length-prefixed strings, in place.
 */
#include "logic/names/plain_letters.h"

namespace parlomat {

namespace {
// Accented byte, plain letter; searched in this order.
const unsigned char hiToStd[32] = {
    0xE1, 'a', 0xE9, 'e', 0xED, 'i', 0xF3, 'o', 0xFA, 'u',  //
    0xE2, 'a', 0xEA, 'e', 0xEE, 'i', 0xF4, 'o', 0xFB, 'u',  //
    0xE4, 'a', 0xEB, 'e', 0xEF, 'i', 0xF6, 'o', 0xFC, 'u',  //
    0xE7, 'c',
};
}  // namespace

// Walks the 16 pairs of hiToStd, where the accented byte is at an even index and its plain letter
// follows; the first match wins, and a byte in no pair comes back unchanged.
char hiAsciiToLow(char find) {
  for (int i = 0; i < 32; i += 2)
    if (hiToStd[i] == static_cast<unsigned char>(find)) return static_cast<char>(hiToStd[i + 1]);
  return find;
}

int hiAsciiToFileName(StringPtr text) {
  int met = 0;
  // text[0] holds the length, so bytes 1 to text[0] are visited. met becomes 1 for any byte
  // isHiAscii accepts, even one that hiAsciiToLow leaves unchanged.
  for (int i = 1; i <= text[0]; ++i) {
    if (!isHiAscii(text[i])) continue;
    met = 1;
    text[i] = static_cast<unsigned char>(hiAsciiToLow(static_cast<char>(text[i])));
  }
  return met;
}

}  // namespace parlomat
