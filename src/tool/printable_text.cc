/*
 * Validates and filters UTF-8 one sequence at a time. sequenceAt decodes the sequence at an
 * offset, and printed rejects control, bidirectional formatting and noncharacter code points.
 * printableText copies what passes and writes U+FFFD for the rest. A byte that starts no valid
 * sequence is marked and skipped on its own, so a three-byte sequence cut short can yield two or
 * three marks.
 */
#include "tool/printable_text.h"

namespace parlomat {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the valid UTF-8 sequence at `at` and its code point; 0 when
// none begins there (overlong forms and surrogates are not valid).
size_t sequenceAt(std::string_view text, size_t at, char32_t& point) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char first = byte(at);
  // 0xxxxxxx gives 1, 110xxxxx gives 2, 1110xxxx gives 3 and 11110xxx gives 4; a continuation
  // byte, or 0xF8 and up, gives 0.
  size_t length = first < 0x80 ? 1 : (first >> 5) == 0x6 ? 2 : (first >> 4) == 0xE ? 3 : (first >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || at + length > text.size()) return 0;
  point = length == 1 ? first : first & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    point = (point << 6) | (byte(at + i) & 0x3F);
  }
  static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  bool surrogate = point >= 0xD800 && point <= 0xDFFF;
  // For example C0 AF decodes to 0x2F, which is under kLeast[2] of 0x80, so it is refused as an
  // overlong form.
  return point < kLeast[length] || point > 0x10FFFF || surrogate ? 0 : length;
}

bool printed(char32_t point) {
  bool control = point < 0x20 || (point >= 0x7F && point <= 0x9F);
  bool bidi = point == 0x61C || point == 0x200E || point == 0x200F || (point >= 0x202A && point <= 0x202E) ||
              (point >= 0x2066 && point <= 0x2069);
  // The mask catches the last two code points of every plane, such as U+FFFE, U+FFFF and U+1FFFE.
  bool nonCharacter = (point >= 0xFDD0 && point <= 0xFDEF) || (point & 0xFFFE) == 0xFFFE;
  return !control && !bidi && !nonCharacter;
}

}  // namespace

std::string printableText(std::string_view text) {
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    char32_t point = 0;
    size_t length = sequenceAt(text, at, point);
    if (length == 0 || !printed(point)) {
      out += kReplacement;
      at += length == 0 ? 1 : length;
    } else {
      out += text.substr(at, length);
      at += length;
    }
  }
  return out;
}

}  // namespace parlomat
