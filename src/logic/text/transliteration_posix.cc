// Transliteration of what Windows-1252 lacks, done by ICU.
#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <memory>
#include <mutex>

#include "logic/text/transliteration.h"

namespace parlomat {

namespace {

// ICU's transliterators are costly to make (tens of milliseconds, more for
// Chinese), so each is made only when a name first needs it; calls are
// serialised because a transliterator is not meant to be shared between
// threads.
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
      while (runEnd < u.length() && cp1252ByteOf(char32_t(u.char32At(runEnd))) < 0) {
        runEnd = u.moveIndex32(runEnd, 1);
      }
      if (runEnd == at) {
        out += char(cp1252ByteOf(char32_t(u.char32At(at))));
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
    int byte = cp1252ByteOf(c);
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
        int partByte = cp1252ByteOf(part);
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
      int asciiByte = cp1252ByteOf(char32_t(one.char32At(i)));
      out += asciiByte >= 0 ? char(asciiByte) : '?';
    }
  }

  std::mutex mutex_;
  std::unique_ptr<icu::Transliterator> toLatin_;
  std::unique_ptr<icu::Transliterator> toAscii_;
  const icu::Normalizer2* nfc_ = nullptr;
  const icu::Normalizer2* nfd_ = nullptr;
};

}  // namespace

std::string transliteratedToCp1252(std::string_view text) {
  static Transliteration transliteration;
  return transliteration.toCp1252(text);
}

}  // namespace parlomat
