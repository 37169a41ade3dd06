/*
 * Checks the rows copyToNameList gives for each filter, for accented names and for the longest
 * name, and checks how comparePstr handles case.
 */
#include "logic/program/name_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue_fixture.h"
#include "headless/headless_platform.h"
#include "logic/names/name_compare.h"
#include "logic/program/program_state.h"

namespace parlomat {

namespace {

// Builds a headless program whose catalogue holds just `files`, sets the filter directly and
// returns the rows in catalogue order, before any sorting.
std::vector<std::string> rowsFor(int16_t type, const std::vector<std::string>& files) {
  HeadlessPlatform platform;
  ProgramState app(platform, systemFileSystem());
  app.catalogue = catalogueOf(files);
  app.nameList.gFindSubType = type;
  std::vector<std::string> rows;
  for (const NameList& row : copyToNameList(app))
    rows.emplace_back(reinterpret_cast<const char*>(row.name + 1), row.name[0]);
  return rows;
}

using Rows = std::vector<std::string>;

TEST(NameList, EachFilterAdmitsItsKeywordCaseSensitively) {
  const std::vector<std::string> files = {
      "Copernicus.QebA", "Mons Hadley.QebA", "Montes Apenninus.QebA", "Dorsa Smirnov.QebA",
      "Dorsum Arduino.QebA", "Rima Ariadaeus.QebA", "Rimae Hippalus.QebA", "rima lower.QebA",
      "Promontorium Agarum.QebA", "Mare Imbrium.QebA", "Sinus Iridum.QebA", "Lacus Mortis.QebA",
      "Vallis Alpes.QebA", "Rupes Recta.QebA", "Catena Abulfeda.QebA", "Rima Mons Both.QebA",
  };
  // Type 1 takes names with no keyword at all, "rima lower" among them, since matching is
  // case-sensitive. "Rima Mons Both" passes both 6 and 12, while 13 and -1 lie outside the types
  // and admit nothing.
  struct Case {
    int16_t type;
    Rows expected;
  } cases[] = {
      {1, {"Copernicus", "rima lower"}},
      {2, {"Catena Abulfeda"}},
      {3, {"Mare Imbrium"}},
      {4, {"Sinus Iridum"}},
      {5, {"Lacus Mortis"}},
      {6, {"Mons Hadley", "Rima Mons Both"}},
      {7, {"Montes Apenninus"}},
      {8, {"Promontorium Agarum"}},
      {9, {"Dorsa Smirnov", "Dorsum Arduino"}},
      {10, {"Vallis Alpes"}},
      {11, {"Rupes Recta"}},
      {12, {"Rima Ariadaeus", "Rimae Hippalus", "Rima Mons Both"}},
      {13, {}},
      {-1, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(rowsFor(c.type, files), c.expected) << "type " << c.type;
  // Type 0 admits every file, one row each, as none is accented.
  EXPECT_EQ(rowsFor(0, files).size(), files.size());
}

TEST(NameList, AccentedNameGivesTwoRows) {
  // The first name is followed by its plain spelling, while Tycho has none.
  EXPECT_EQ(rowsFor(0, {"R\xE9" "aumur.QebA", "Tycho.QebA"}), (Rows{"R\xE9" "aumur", "Reaumur", "Tycho"}));
  EXPECT_EQ(rowsFor(0, {"Espa\xF1" "a.QebA", "Lam\xE8" "ch.QebA"}), (Rows{"Espa\xF1" "a", "Lam\xE8" "ch"}))
      << "a plain spelling equal to the name is not listed again";
}

TEST(NameList, LongestNameKeepsEverythingButItsExtension) {
  // The 58 characters plus the five of ".QebA" make the catalogue's 63-character maximum.
  std::string longName(58, 'x');
  EXPECT_EQ(rowsFor(0, {longName + ".QebA"}), Rows{longName});
}

TEST(NameCompare, IgnoresCaseOfAsciiLettersOnly) {
  EXPECT_EQ(comparePstr(PString("Mare Imbrium"), PString("MARE imbrium")), 0);
  // Accented and plain spellings do not compare equal, since only ASCII letters fold.
  EXPECT_NE(comparePstr(PString("R\xE9" "aumur"), PString("Reaumur")), 0);
  EXPECT_NE(comparePstr(PString(""), PString("")), 0) << "an empty second string is never equal";
  EXPECT_LT(comparePstr(PString("abc"), PString("ABD")), 0);
}

}  // namespace

}  // namespace parlomat
