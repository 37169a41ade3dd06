#include "logic/text/text_1252.h"

#include <cstdint>

#include "logic/text/transliteration.h"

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

bool isAscii(std::string_view text) {
  for (char ch : text) {
    if (static_cast<unsigned char>(ch) >= 0x80) return false;
  }
  return true;
}

}  // namespace

int cp1252ByteOf(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
  for (int i = 0; i < 32; ++i) {
    if (kHighControls[i] == c) return 0x80 + i;
  }
  return -1;
}

bool isValidUtf8(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    // ASCII, most of any text here, needs no decoding.
    if (static_cast<unsigned char>(text[at]) < 0x80) {
      ++at;
      continue;
    }
    if (decodeUtf8(text, &at) < 0) return false;
  }
  return true;
}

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
  return transliteratedToCp1252(text);
}

}  // namespace parlomat
