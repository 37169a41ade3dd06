#include "logic/toolbox/text_1252.h"

#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <cstdint>
#include <memory>
#include <mutex>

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

// The 1252 byte of `c`, or -1 when 1252 has no such character.
int byteOf(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
  for (int i = 0; i < 32; ++i) {
    if (kHighControls[i] == c) return 0x80 + i;
  }
  return -1;
}

// Transliteration of what 1252 lacks, done by ICU. Its transliterators are
// costly to make (tens of milliseconds, more for Chinese), so each is made
// only when a name first needs it; calls are serialised because a
// transliterator is not meant to be shared between threads.
class Transliteration {
 public:
  Transliteration() {
    UErrorCode status = U_ZERO_ERROR;
    nfc_ = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) nfc_ = nullptr;
    status = U_ZERO_ERROR;
    nfd_ = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status)) nfd_ = nullptr;
  }

  // `text` (valid UTF-8) with every character 1252 lacks spelled with what
  // it has: other scripts in Latin letters, accents 1252 lacks left off their
  // letters, '?' where nothing serves.
  std::string toCp1252(std::string_view text) {
    std::lock_guard<std::mutex> lock(mutex_);
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), int32_t(text.size())));
    composed(u);  // a separate accent joins its letter where 1252 has the pair
    std::string out;
    out.reserve(text.size());
    for (int32_t at = 0; at < u.length();) {
      int32_t runEnd = at;
      while (runEnd < u.length() && byteOf(char32_t(u.char32At(runEnd))) < 0) {
        runEnd = u.moveIndex32(runEnd, 1);
      }
      if (runEnd == at) {
        out += char(byteOf(char32_t(u.char32At(at))));
        at = u.moveIndex32(at, 1);
        continue;
      }
      // A run as a whole, so that a script's letters are read in context.
      icu::UnicodeString run(u, at, runEnd - at);
      if (!isLatin(run)) {
        if (icu::Transliterator* toLatin = made(toLatin_, "Any-Latin")) toLatin->transliterate(run);
        composed(run);
      }
      for (int32_t i = 0; i < run.length(); i = run.moveIndex32(i, 1)) {
        appendLetter(char32_t(run.char32At(i)), out);
      }
      at = runEnd;
    }
    return out;
  }

 private:
  static icu::Transliterator* made(std::unique_ptr<icu::Transliterator>& transliterator,
                                   const char* id) {
    if (transliterator == nullptr) {
      UErrorCode status = U_ZERO_ERROR;
      transliterator.reset(icu::Transliterator::createInstance(id, UTRANS_FORWARD, status));
      if (U_FAILURE(status)) transliterator.reset();
    }
    return transliterator.get();
  }

  // Latin letters, marks and signs shared by all scripts need no Any-Latin.
  static bool isLatin(const icu::UnicodeString& run) {
    for (int32_t i = 0; i < run.length(); i = run.moveIndex32(i, 1)) {
      UErrorCode status = U_ZERO_ERROR;
      UScriptCode script = uscript_getScript(run.char32At(i), &status);
      if (script != USCRIPT_LATIN && script != USCRIPT_COMMON && script != USCRIPT_INHERITED) {
        return false;
      }
    }
    return true;
  }

  void composed(icu::UnicodeString& u) const {
    UErrorCode status = U_ZERO_ERROR;
    if (nfc_ != nullptr) {
      icu::UnicodeString normal = nfc_->normalize(u, status);
      if (U_SUCCESS(status)) u = normal;
    }
  }

  // One Latin character: as it is when 1252 has it; else its letters less
  // their accents when 1252 has those; else its ASCII spelling.
  void appendLetter(char32_t c, std::string& out) {
    int byte = byteOf(c);
    if (byte >= 0) {
      out += char(byte);
      return;
    }
    if (u_getIntPropertyValue(UChar32(c), UCHAR_GENERAL_CATEGORY) == U_NON_SPACING_MARK) return;
    icu::UnicodeString one{UChar32(c)};
    UErrorCode status = U_ZERO_ERROR;
    if (nfd_ != nullptr) {
      icu::UnicodeString parts = nfd_->normalize(one, status);
      std::string plain;
      bool fits = U_SUCCESS(status);
      for (int32_t i = 0; fits && i < parts.length(); i = parts.moveIndex32(i, 1)) {
        char32_t part = char32_t(parts.char32At(i));
        if (u_getIntPropertyValue(UChar32(part), UCHAR_GENERAL_CATEGORY) == U_NON_SPACING_MARK) {
          continue;
        }
        int partByte = byteOf(part);
        if (partByte < 0) fits = false;
        plain += char(partByte);
      }
      if (fits && !plain.empty()) {
        out += plain;
        return;
      }
    }
    if (icu::Transliterator* toAscii = made(toAscii_, "Latin-ASCII")) toAscii->transliterate(one);
    for (int32_t i = 0; i < one.length(); i = one.moveIndex32(i, 1)) {
      int asciiByte = byteOf(char32_t(one.char32At(i)));
      out += asciiByte >= 0 ? char(asciiByte) : '?';
    }
  }

  std::mutex mutex_;
  std::unique_ptr<icu::Transliterator> toLatin_;
  std::unique_ptr<icu::Transliterator> toAscii_;
  const icu::Normalizer2* nfc_ = nullptr;
  const icu::Normalizer2* nfd_ = nullptr;
};

bool isAscii(std::string_view text) {
  for (char ch : text) {
    if (static_cast<unsigned char>(ch) >= 0x80) return false;
  }
  return true;
}

}  // namespace

bool isValidUtf8(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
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
  static Transliteration transliteration;
  return transliteration.toCp1252(text);
}

}  // namespace parlomat
