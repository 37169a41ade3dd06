// Transliteration of what Windows-1252 lacks, by the system's own calls:
// composed first (a separate accent joins its letter where 1252 has the
// pair), then each character 1252 lacks is decomposed for compatibility, its
// accents dropped, and what is left converted with the system's best fit.
// Cyrillic and Greek letters are first spelt in Latin letters as ICU spells
// them on Linux; other scripts have no best fit in 1252 and become '?'.
#include <windows.h>

#include <optional>
#include <string>

#include "logic/text/romanised_letters.h"
#include "logic/text/transliteration.h"

namespace parlomat {

namespace {

std::wstring wideOf(std::string_view utf8) {
  int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
  std::wstring wide(size_t(length > 0 ? length : 0), L'\0');
  if (length > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), length);
  return wide;
}

// `text` in normal form `form`, or as it is when the system cannot say.
std::wstring normalized(NORM_FORM form, const std::wstring& text) {
  if (text.empty()) return text;
  int size = NormalizeString(form, text.data(), int(text.size()), nullptr, 0);
  // The first answer is an estimate; a short buffer says how much it needs.
  for (int attempt = 0; attempt < 4 && size > 0; ++attempt) {
    std::wstring out(size_t(size), L'\0');
    int got = NormalizeString(form, text.data(), int(text.size()), out.data(), size);
    if (got > 0) {
      out.resize(size_t(got));
      return out;
    }
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) break;
    size = -got;
  }
  return text;
}

bool isNonSpacingMark(wchar_t unit) {
  WORD type = 0;
  return GetStringTypeW(CT_CTYPE3, &unit, 1, &type) && (type & C3_NONSPACING) != 0;
}

// One BMP character 1252 lacks, with the system's best fit; '?' for none.
void appendBestFit(wchar_t unit, std::string& out) {
  char bytes[8];
  BOOL usedDefault = FALSE;
  int got = WideCharToMultiByte(1252, 0, &unit, 1, bytes, sizeof bytes, "?", &usedDefault);
  if (got <= 0) {
    out += '?';
    return;
  }
  out.append(bytes, size_t(got));
}

// `part` as 1252 has it, else in the system's best fit.
void appendPart(wchar_t part, std::string& out) {
  int byte = cp1252ByteOf(part);
  if (byte >= 0)
    out += char(byte);
  else
    appendBestFit(part, out);
}

// Each part of `text` (decomposed), less its accents.
void appendUnaccented(const std::wstring& text, std::string& out) {
  for (wchar_t part : normalized(NormalizationKD, text))
    if (!isNonSpacingMark(part)) appendPart(part, out);
}

// A Latin spelling with its accents: composed, each character 1252 has kept
// as it is (ά is 1252's á), the others less their accents (ή is ē with an
// accent, which leaves e).
void appendSpelling(const std::wstring& text, std::string& out) {
  for (wchar_t unit : normalized(NormalizationC, text)) {
    if (cp1252ByteOf(unit) >= 0)
      appendPart(unit, out);
    else
      appendUnaccented(std::wstring(1, unit), out);
  }
}

// A Cyrillic or Greek letter in Latin letters, its accents kept; a letter
// the table spells whole (Й, Ё) is not taken apart first. Nothing for
// characters of other scripts.
std::optional<std::wstring> romanised(const std::wstring& character) {
  if (const char* latin = romanisedLetter(char32_t(character[0]))) return wideOf(latin);
  std::wstring spelled;
  bool found = false;
  for (wchar_t part : normalized(NormalizationKD, character)) {
    const char* latin = romanisedLetter(char32_t(part));
    found = found || latin != nullptr;
    spelled += latin != nullptr ? wideOf(latin) : std::wstring(1, part);
  }
  if (!found) return std::nullopt;
  return spelled;
}

void appendLetter(const std::wstring& character, std::string& out) {
  // A character outside the BMP (a surrogate pair) has no 1252 spelling.
  if (character.size() != 1) {
    out += '?';
    return;
  }
  size_t before = out.size();
  if (std::optional<std::wstring> spelled = romanised(character))
    appendSpelling(*spelled, out);
  else
    appendUnaccented(character, out);
  if (out.size() == before && !isNonSpacingMark(character[0])) out += '?';
}

}  // namespace

std::string transliteratedToCp1252(std::string_view text) {
  std::wstring composed = normalized(NormalizationC, wideOf(text));
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < composed.size();) {
    size_t length = IS_HIGH_SURROGATE(composed[at]) && at + 1 < composed.size() ? 2 : 1;
    int byte = length == 1 ? cp1252ByteOf(composed[at]) : -1;
    if (byte >= 0)
      out += char(byte);
    else
      appendLetter(composed.substr(at, length), out);
    at += length;
  }
  return out;
}

}  // namespace parlomat
