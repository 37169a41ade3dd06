#include "logic/toolbox/text_1252.h"

#include <cstdint>

namespace parlomat {

namespace {

// Code points of the bytes 0x80..0x9F; the five bytes 1252 leaves undefined
// keep their own value so that every byte survives a round trip.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Base letters of Latin Extended-A (U+0100..U+017F) and Latin Extended-B
// (U+0180..U+024F), 16 to a row; '?' where there is no plain letter.
// Letters 1252 holds itself (Š, Œ, Ž, ƒ ...) are found before this table.
constexpr char kBaseLetters[] =
    "AaAaAaCcCcCcCcDd"  // U+0100
    "DdEeEeEeEeEeGgGg"  // U+0110
    "GgGgHhHhIiIiIiIi"  // U+0120
    "Ii??JjKkkLlLlLlL"  // U+0130
    "lLlNnNnNnnNnOoOo"  // U+0140
    "OoOoRrRrRrSsSsSs"  // U+0150
    "SsTtTtTtUuUuUuUu"  // U+0160
    "UuUuWwYyYZzZzZzs"  // U+0170
    "bBBb??OCcDDDd?E?"  // U+0180
    "EFfG??IIKkl??NnO"  // U+0190
    "Oo??PpR????tTtTU"  // U+01A0
    "u?VYyZz?????????"  // U+01B0
    "?????????????AaI"  // U+01C0
    "iOoUuUuUuUuUu?Aa"  // U+01D0
    "Aa\xC6\xE6GgGgKkOoOo??"  // U+01E0
    "j???Gg??NnAa\xC6\xE6\xD8\xF8"  // U+01F0
    "AaAaEeEeIiIiOoOo"  // U+0200
    "RrRrUuUuSsTt??Hh"  // U+0210
    "Nd??ZzAaEeOoOoOo"  // U+0220
    "OoYylntj??ACcLTs"  // U+0230
    "z??BU?EeJjQqRrYy";  // U+0240
constexpr char32_t kBaseLettersFirst = 0x0100;
static_assert(sizeof kBaseLetters - 1 == 0x0250 - 0x0100);

// Ligatures whose plain spelling takes two letters.
struct Spelling {
  char32_t codePoint;
  const char* plain;
};
constexpr Spelling kLigatures[] = {
    {0x0132, "IJ"}, {0x0133, "ij"}, {0x01C4, "DZ"}, {0x01C5, "Dz"}, {0x01C6, "dz"},
    {0x01C7, "LJ"}, {0x01C8, "Lj"}, {0x01C9, "lj"}, {0x01CA, "NJ"}, {0x01CB, "Nj"},
    {0x01CC, "nj"}, {0x01F1, "DZ"}, {0x01F2, "Dz"}, {0x01F3, "dz"},
};

char32_t codePointOf(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
  return byte;
}

void appendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

// Decodes the character at `text[*at]` and moves past it; -1 when the bytes
// there are not well-formed UTF-8 (overlong forms and surrogates included).
int32_t decodeUtf8(std::string_view text, size_t* at) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(*at);
  if (lead < 0x80) {
    ++*at;
    return lead;
  }
  size_t extra;
  int32_t c;
  int32_t minimum;
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1, c = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2, c = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3, c = lead & 0x07, minimum = 0x10000;
  } else {
    return -1;
  }
  if (text.size() - *at <= extra) return -1;
  for (size_t i = 1; i <= extra; ++i) {
    unsigned char next = byte(*at + i);
    if ((next & 0xC0) != 0x80) return -1;
    c = (c << 6) | (next & 0x3F);
  }
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return -1;
  *at += extra + 1;
  return c;
}

bool isValidUtf8(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    if (decodeUtf8(text, &at) < 0) return false;
  }
  return true;
}

// The 1252 byte of `c`, or -1 when 1252 has no such character.
int byteOf(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
  for (int i = 0; i < 32; ++i) {
    if (kHighControls[i] == c) return 0x80 + i;
  }
  return -1;
}

bool isCombiningMark(char32_t c) { return c >= 0x0300 && c <= 0x036F; }

// A character 1252 lacks, spelled with what 1252 has.
void appendBestFit(char32_t c, std::string& out) {
  for (const Spelling& ligature : kLigatures) {
    if (ligature.codePoint == c) {
      out += ligature.plain;
      return;
    }
  }
  // A separate accent (decomposed spelling) is dropped: the letter before it
  // already stands for the accented one.
  if (isCombiningMark(c)) return;
  if (c >= kBaseLettersFirst && c - kBaseLettersFirst < sizeof kBaseLetters - 1) {
    out += kBaseLetters[c - kBaseLettersFirst];
    return;
  }
  out += '?';
}

bool isAscii(std::string_view text) {
  for (char ch : text) {
    if (static_cast<unsigned char>(ch) >= 0x80) return false;
  }
  return true;
}

}  // namespace

std::string cp1252ToUtf8(std::string_view text) {
  if (isAscii(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() * 2);
  for (char ch : text) appendUtf8(codePointOf(static_cast<unsigned char>(ch)), out);
  return out;
}

std::string utf8ToCp1252(std::string_view text) {
  // Plain ASCII, by far the most common, reads the same in both.
  if (isAscii(text)) return std::string(text);
  // A name in some other 8-bit encoding is kept as it is, so that it still
  // names the same file.
  if (!isValidUtf8(text)) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    char32_t c = char32_t(decodeUtf8(text, &at));
    int byte = byteOf(c);
    if (byte >= 0) {
      out += char(byte);
    } else {
      appendBestFit(c, out);
    }
  }
  return out;
}

}  // namespace parlomat
