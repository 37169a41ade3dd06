#include "logic/text/romanised_letters.h"

#include <gtest/gtest.h>

#include <string>

#include "logic/text/ascii_case.h"
#include "logic/text/text_1252.h"

namespace parlomat {
namespace {

TEST(RomanisedLetters, LookUpFindsEveryLetterAndNothingElse) {
  for (const RomanisedLetter& entry : romanisedLetters()) EXPECT_STREQ(romanisedLetter(entry.letter), entry.latin);
  for (char32_t other : {char32_t('A'), char32_t(0xE9), char32_t(0x0390), char32_t(0x0450), char32_t(0x4E2D)})
    EXPECT_EQ(romanisedLetter(other), nullptr) << uint32_t(other);
}

#ifndef _WIN32
std::string utf8Of(char32_t c) {
  std::string out;
  if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
  } else {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
  }
  out += char(0x80 | (c & 0x3F));
  return out;
}

// Windows spells these letters from the table, Linux through ICU: every
// letter must come out the same on both, or a library would list other names
// on each system. (On Windows both sides are the table itself.)
TEST(RomanisedLetters, EachLetterReadsAsIcuSpellsIt) {
  for (const RomanisedLetter& entry : romanisedLetters()) {
    std::string icu = utf8ToCp1252(utf8Of(entry.letter));
    std::string table = utf8ToCp1252(entry.latin);
    EXPECT_TRUE(equalIgnoringAsciiCase(icu, table)) << utf8Of(entry.letter) << ": " << icu << " / " << table;
  }
}
#endif

}  // namespace
}  // namespace parlomat
