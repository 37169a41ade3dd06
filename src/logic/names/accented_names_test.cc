/*
 * Tests the plain-letter conversion of single characters and of file names. It also tests the
 * accented-name table built from a catalogue of file names: its entries, case-blind lookups, the
 * 100-entry limit, and convertHiAsciiName leaving its output alone for a plain name.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalogue_fixture.h"
#include "logic/names/plain_letters.h"
#include "logic/names/accented_names.h"

namespace parlomat {

namespace {


// 0xC9, 0xE8 and 0xF1 come back unchanged, as do the plain '~' and 'a'.
TEST(AsciiCodes, PlainLettersOnlyForTheSixteenAccentedLetters) {
  struct Case {
    unsigned char accented;
    char plain;
  } cases[] = {{0xE1, 'a'}, {0xE9, 'e'}, {0xF6, 'o'}, {0xFC, 'u'}, {0xE7, 'c'}, {0xEE, 'i'},
               {0xC9, char(0xC9)}, {0xE8, char(0xE8)}, {0xF1, char(0xF1)}, {'~', '~'}, {'a', 'a'}};
  for (const Case& c : cases) EXPECT_EQ(hiAsciiToLow(char(c.accented)), c.plain) << int(c.accented);
}

// The count reports any high character met, even when it has no plain form and the name stays
// unchanged.
TEST(AsciiCodes, FileNameReportsHighCharactersEvenWithoutPlainForm) {
  struct Case {
    const char* in;
    const char* out;
    int met;
  } cases[] = {
      {"R\xE9" "aumur", "Reaumur", 1},
      {"Mont\xE9", "Monte", 1},       // last character accented
      {"Espa\xF1" "a", "Espa\xF1" "a", 1},  // ñ has no plain form
      {"\xC9tude", "\xC9tude", 1},    // nor a capital
      {"A{b", "A{b", 1},              // '{' counts as high
      {"Tycho", "Tycho", 0},
  };
  for (const Case& c : cases) {
    PString name(c.in);
    EXPECT_EQ(hiAsciiToFileName(name), c.met) << c.in;
    EXPECT_EQ(pStrText(name), c.out);
  }
}

class AccentedNames : public ::testing::Test {
 protected:
  Status find(const std::vector<std::string>& names) {
    return findAllHiAsciiNames(table, catalogueOf(names).gAudioFiles);
  }
  HiAsciiNames table;
};

TEST_F(AccentedNames, ListPairsEachAccentedNameWithItsPlainSpelling) {
  // Copernicus holds no high character, and both accented spellings of Reaumur give "Reaumur", so
  // there are three entries and lookups find the first of the two.
  find({"Copernicus.QebA", "R\xE9" "aumur.QebA", "Espa\xF1" "a.QebA", "R\xE9" "aum\xFCr.QebA"});
  ASSERT_EQ(table.gNumHiAsciiNames, 3);
  EXPECT_EQ(pStrText(table.gAltNamesPtr[0].hiAscii), "R\xE9" "aumur");
  EXPECT_EQ(pStrText(table.gAltNamesPtr[0].stdAscii), "Reaumur");
  EXPECT_EQ(pStrText(table.gAltNamesPtr[1].stdAscii), "Espa\xF1" "a") << "no plain form: both spellings equal";

  struct Case {
    const char* typed;
    const char* found;
  } cases[] = {
      {"Reaumur", "R\xE9" "aumur"},  // the first of two with one plain spelling
      {"REAUMUR", "R\xE9" "aumur"},
      {"reaumur", "R\xE9" "aumur"},
      {"Copernicus", "Copernicus"},
      {"", ""},
  };
  // An empty typed name stays empty, since comparePstr never finds an empty name equal.
  for (const Case& c : cases) {
    PString name(c.typed);
    checkHiAsciiNamesList(table, name);
    EXPECT_EQ(pStrText(name), c.found) << c.typed;
  }
}

TEST_F(AccentedNames, HundredFillTheListAndTheNextIsRefused) {
  std::vector<std::string> names;
  // Names 0 to 100 are built and the last is dropped, leaving exactly 100 accented names.
  for (int i = 0; i < 101; ++i) names.push_back("Cr\xE9" "ter" + std::to_string(i) + ".QebA");
  names.pop_back();
  EXPECT_EQ(find(names), Status::Ok);
  EXPECT_EQ(table.gNumHiAsciiNames, 100);

  names.push_back("Cr\xE9" "ter100.QebA");
  names.push_back("Cr\xE9" "ter101.QebA");
  // Name 100 is the 101st accented one, so the scan stops there with 100 entries and never reaches
  // name 101.
  EXPECT_EQ(find(names), Status::TableFull);
  EXPECT_EQ(table.gNumHiAsciiNames, 100);

  PString plain("Crater100");
  checkHiAsciiNamesList(table, plain);
  EXPECT_EQ(pStrText(plain), "Crater100") << "a name without an entry is not mapped back";
}

TEST_F(AccentedNames, ConvertLeavesThePlainNameAlone) {
  Str255 fixed = {3, 'x', 'y', 'z'};
  // Without a high character the output keeps its earlier "xyz".
  EXPECT_EQ(convertHiAsciiName(PString("Tycho"), fixed), 0);
  EXPECT_EQ(pStrText(fixed), "xyz");
  EXPECT_EQ(convertHiAsciiName(PString("\xE7" "a"), fixed), 1);
  EXPECT_EQ(pStrText(fixed), "ca");
}

}  // namespace

}  // namespace parlomat
