// Transliteration of what Windows-1252 lacks, in a browser or under node,
// by the script engine's own normalisation: composed first (a separate
// accent joins its letter where 1252 has the pair), then each character 1252
// lacks is decomposed for compatibility and its accents dropped. Cyrillic
// and Greek letters are first spelt in Latin letters as ICU spells them on
// Linux; what is still outside 1252 after that becomes '?', as there is no
// best-fit table here.
#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "logic/text/romanised_letters.h"
#include "logic/text/transliteration.h"

namespace parlomat {

namespace {

// The code points of `text`, in normal form `form` ("NFC", "NFKD", or ""
// for as they are), as a new block from malloc; `count` gets their number.
// `text` is UTF-8 (`utf8` set) or `length` code points.
EM_JS(uint32_t*, webNormalized, (const char* form, const void* text, int utf8, size_t length,
                                 size_t* count), {
  let string = utf8 ? UTF8ToString(text) : String.fromCodePoint(...HEAPU32.subarray(text >> 2, (text >> 2) + length));
  if (form) string = string.normalize(UTF8ToString(form));
  const points = Array.from(string, (c) => c.codePointAt(0));
  const block = _malloc(4 * points.length + 4);
  if (block) HEAPU32.set(points, block >> 2);
  HEAPU32[count >> 2] = block ? points.length : 0;
  return block;
});

EM_JS(int, webIsNonSpacingMark, (unsigned c), {
  // The backslash is spelt out: this text passes through the preprocessor.
  const mark = new RegExp("^" + String.fromCharCode(92) + "p{Mn}$", "u");
  return mark.test(String.fromCodePoint(c)) ? 1 : 0;
});

std::u32string taken(uint32_t* block, size_t count) {
  std::u32string out(block != nullptr ? count : 0, U'\0');
  for (size_t i = 0; i < out.size(); ++i) out[i] = char32_t(block[i]);
  free(block);
  return out;
}

// UTF-8 `text` as code points, in normal form `form` (or as it is: null).
std::u32string codePoints(const char* text, const char* form = nullptr) {
  size_t count = 0;
  uint32_t* block = webNormalized(form, text, 1, 0, &count);
  return taken(block, count);
}

// `text` in normal form `form`, or as it is when no memory is left for it.
std::u32string normalized(const char* form, const std::u32string& text) {
  if (text.empty()) return text;
  size_t count = 0;
  uint32_t* block = webNormalized(form, text.data(), 0, text.size(), &count);
  return block != nullptr ? taken(block, count) : text;
}

bool isNonSpacingMark(char32_t c) { return webIsNonSpacingMark(unsigned(c)) != 0; }

void appendPart(char32_t part, std::string& out) {
  int byte = cp1252ByteOf(part);
  out += byte >= 0 ? char(byte) : '?';
}

// Each part of `text` (decomposed), less its accents.
void appendUnaccented(const std::u32string& text, std::string& out) {
  for (char32_t part : normalized("NFKD", text))
    if (!isNonSpacingMark(part)) appendPart(part, out);
}

// A Latin spelling with its accents: composed, each character 1252 has kept
// as it is, the others less their accents.
void appendSpelling(const std::u32string& text, std::string& out) {
  for (char32_t c : normalized("NFC", text)) {
    if (cp1252ByteOf(c) >= 0)
      appendPart(c, out);
    else
      appendUnaccented(std::u32string(1, c), out);
  }
}

// A Cyrillic or Greek letter in Latin letters, its accents kept; a letter
// the table spells whole (Й, Ё) is not taken apart first. Nothing for
// characters of other scripts.
std::optional<std::u32string> romanised(char32_t c) {
  if (const char* latin = romanisedLetter(c)) return codePoints(latin);
  std::u32string spelled;
  bool found = false;
  for (char32_t part : normalized("NFKD", std::u32string(1, c))) {
    const char* latin = romanisedLetter(part);
    found = found || latin != nullptr;
    spelled += latin != nullptr ? codePoints(latin) : std::u32string(1, part);
  }
  if (!found) return std::nullopt;
  return spelled;
}

void appendLetter(char32_t c, std::string& out) {
  size_t before = out.size();
  if (std::optional<std::u32string> spelled = romanised(c))
    appendSpelling(*spelled, out);
  else
    appendUnaccented(std::u32string(1, c), out);
  if (out.size() == before && !isNonSpacingMark(c)) out += '?';
}

}  // namespace

std::string transliteratedToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : codePoints(std::string(text).c_str(), "NFC")) {
    int byte = cp1252ByteOf(c);
    if (byte >= 0)
      out += char(byte);
    else
      appendLetter(c, out);
  }
  return out;
}

}  // namespace parlomat
