#include "logic/text/text_1252.h"

#include <gtest/gtest.h>

#include <string>

namespace parlomat {

namespace {

TEST(Text1252, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) {
    std::string one(1, char(b));
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(one)), one) << "byte " << b;
    all += char(b);
  }
  EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Text1252, BytesBecomeTheirCharacters) {
  struct Case {
    const char* cp1252;
    const char* utf8;
  } cases[] = {
      {"Tycho", "Tycho"},
      {"\x80", "\xE2\x82\xAC"},      // €
      {"\x8A", "\xC5\xA0"},          // Š
      {"\x8E", "\xC5\xBD"},          // Ž
      {"\x9F", "\xC5\xB8"},          // Ÿ
      {"\x83", "\xC6\x92"},          // ƒ
      {"\x99", "\xE2\x84\xA2"},      // ™
      {"\x81", "\xC2\x81"},          // undefined bytes keep their value
      {"\x8D", "\xC2\x8D"},
      {"\x8F", "\xC2\x8F"},
      {"\x90", "\xC2\x90"},
      {"\x9D", "\xC2\x9D"},
      {"\xA0", "\xC2\xA0"},
      {"D\xE9" "dale", "D\xC3\xA9" "dale"},  // é
      {"\xFF", "\xC3\xBF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cp1252ToUtf8(c.cp1252), c.utf8) << c.cp1252;
    EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252) << c.cp1252;
  }
}

// Each system transliterates by its own means: ICU on Linux; on Windows the
// system's composition, decomposition and best fit, with Cyrillic and Greek
// letters spelt from a table of ICU's spellings. `windows` gives the Windows
// spelling where it differs (as the system's tables give it under wine).
TEST(Text1252, MissingCharactersAreTransliterated) {
  struct Case {
    const char* utf8;
    const char* cp1252;
    const char* windows = nullptr;
  } cases[] = {
      {"\xC4\x8D", "c"},                            // č
      {"\xC5\x99", "r"},                            // ř
      {"\xC5\x84", "n"},                            // ń
      {"\xC4\x8C" "apek", "Capek"},                 // Čapek
      {"Lame\xCC\x80" "ch", "Lam\xE8" "ch"},         // Lamèch with a separate accent
      {"\xC5\x81" "ód\xC5\xBA", "L\xF3" "dz"},      // Łódź: ó is 1252's own
      {"\xC5\xBD" "i\xC5\xBE" "ka", "\x8Ei\x9E" "ka"},  // Žižka keeps Ž and ž
      {"\xC5\x92", "\x8C"},                         // Œ is in 1252
      {"\xC4\xB3", "ij"},                           // ĳ
      {"\xC8\x99", "s"},                            // ș (Latin Extended-B)
      {"\xC7\xBE", "\xD8", "?"},                    // Ǿ keeps its Ø
      {"\xC6\x80", "b"},                            // first of Extended-B
      {"\xC9\x8F", "y", "?"},                       // last of Extended-B
      {"e\xCC\x81", "\xE9"},                        // a separate accent joins its letter
      {"q\xCC\x81", "q"},                           // or is dropped when 1252 lacks the pair
      {"\xD0\x9B\xD1\x83\xD0\xBD\xD0\xB0", "Luna"},          // Луна
      {"\xD0\x9C\xD0\xB0\xD1\x80\xD1\x81", "Mars"},          // Марс
      {"\xD0\x9C\xD0\xBE\xD1\x80\xD0\xB5", "More"},          // Море
      {"\xD0\x81\xD0\xB6", "\xCB\x9E"},                // Ёж: Ë and ž are 1252's own
      {"\xD0\x99\xD0\xBE\xD1\x88\xD0\xBA\xD0\xB0\xD1\x80", "Jo\x9A" "kar"},  // Йошкар: Й whole, not И
      {"\xCE\x98\xCE\xAD\xCE\xBC\xCE\xB9\xCF\x82", "Th\xE9" "mis"},  // Θέμις keeps 1252's é
      {"Mare \xCE\xA3\xCE\xB5\xCE\xBB\xCE\xAE\xCE\xBD\xCE\xB7\xCF\x82", "Mare Selenes"},  // Σελήνης: ή is ē, less 1252's lack
      {"\xE4\xB8\xAD", "zhong", "?"},              // 中
      {"\xF0\x9F\x8C\x95", "?"},                    // four-byte character
      {"\xC2\x80", "?"},                            // a C1 control 1252 has no place for
  };
#ifdef _WIN32
  const bool windows = true;
#else
  const bool windows = false;
#endif
  for (const Case& c : cases) {
    EXPECT_EQ(utf8ToCp1252(c.utf8), windows && c.windows != nullptr ? c.windows : c.cp1252) << c.utf8;
  }
}

TEST(Text1252, InvalidUtf8IsTakenByteForByte) {
  const char* cases[] = {
      "\xE9t\xE9",                  // a Latin-1 name
      "\xC4\x8D\xE9",               // a valid č does not rescue the rest
      "\x80",                       // lone continuation byte
      "abc\xC3",                    // cut short
      "\xE2\x82",                   // cut short inside three bytes
      "\xC0\xAF",                   // overlong '/'
      "\xE0\x80\xAF",               // overlong three-byte
      "\xED\xA0\x80",               // surrogate
      "\xF4\x90\x80\x80",           // above U+10FFFF
      "\xF8\x88\x80\x80\x80",       // five-byte form
  };
  for (const char* text : cases) EXPECT_EQ(utf8ToCp1252(text), text) << text;
}

TEST(Text1252, EmptyAndNulArePassedThrough) {
  EXPECT_EQ(cp1252ToUtf8(""), "");
  EXPECT_EQ(utf8ToCp1252(""), "");
  std::string withNul("a\0b", 3);
  EXPECT_EQ(cp1252ToUtf8(withNul), withNul);
  EXPECT_EQ(utf8ToCp1252(withNul), withNul);
}

}  // namespace

}  // namespace parlomat
