/*
 * Checks that distinctSpellings keeps plain names as they are and numbers names that meet in one
 * 1252 spelling. It also checks that the result is the same in either listing order, and where
 * numberedSpelling puts the number.
 */
#include "logic/text/folder_spellings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace parlomat {

namespace {

using parlomat::distinctSpellings;

// Pairs each name with its spelling in a map, so that results compare regardless of the order the
// names were listed in.
std::map<std::string, std::string> spelled(std::vector<std::string> names) {
  std::vector<std::string> spellings = distinctSpellings(names);
  std::map<std::string, std::string> byName;
  for (size_t i = 0; i < names.size(); ++i) byName[names[i]] = spellings[i];
  return byName;
}

TEST(DistinctSpellings, NamesThatReadAlikeAreToldApart) {
  using Spellings = std::map<std::string, std::string>;
  // Each case maps names on disk to the spellings wanted. The loop feeds the names in map order,
  // that is by bytes, and then reversed.
  struct Case {
    const char* what;
    Spellings want;  // name on disk -> spelling
  } cases[] = {
      {"nothing meets", {{"Tycho.QebA", "Tycho.QebA"}, {"L\xC5\xAB" "na.QebA", "Luna.QebA"}}},
      {"first by bytes keeps the spelling",
       {{"\xC4\x86" "apek.QebA", "Capek.QebA"}, {"\xC4\x8C" "apek.QebA", "Capek (2).QebA"}}},
      {"the exact one keeps it, whatever its bytes",
       {{"Luna.QebA", "Luna.QebA"}, {"L\xC5\xAB" "na.QebA", "Luna (2).QebA"}}},
      {"Latin-1 beside UTF-8",
       {{"R\xC3\xA9" "aumur.QebA", "R\xE9" "aumur.QebA"}, {"R\xE9" "aumur.QebA", "R\xE9" "aumur (2).QebA"}}},
      {"a number another file has is passed over",
       {{"Luna.QebA", "Luna.QebA"}, {"Luna (2).QebA", "Luna (2).QebA"},
        {"L\xC5\xAB" "na.QebA", "Luna (3).QebA"}}},
      {"three alike, no extension",
       {{"\xC4\x8C", "C (4)"}, {"\xC4\x86", "C (2)"}, {"C", "C"}, {"\xC4\x88", "C (3)"}}},
      {"'?' where nothing serves",
       {{"?.QebA", "?.QebA"}, {"\xF0\x9F\x8C\x95.QebA", "? (2).QebA"}}},
      {"a hidden name is numbered at its end", {{".u", ".u"}, {".\xC5\xAB", ".u (2)"}}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> names;
    for (const auto& [name, spelling] : c.want) names.push_back(name);
    EXPECT_EQ(spelled(names), c.want) << c.what;
    // Reversing the input shows that the sort inside distinctSpellings, not the listing, decides
    // who keeps the plain spelling and who gets which number.
    std::reverse(names.begin(), names.end());
    EXPECT_EQ(spelled(names), c.want) << c.what << ", listed the other way round";
  }
}

TEST(DistinctSpellings, NumbersGoBeforeTheExtension) {
  EXPECT_EQ(parlomat::numberedSpelling("Capek.QebA", 2), "Capek (2).QebA");
  EXPECT_EQ(parlomat::numberedSpelling("Capek", 12), "Capek (12)");
  // A leading dot is not taken as an extension, so the number follows the whole name.
  EXPECT_EQ(parlomat::numberedSpelling(".QebA", 2), ".QebA (2)");
}

}  // namespace

}  // namespace parlomat
