/*
 * Checks the name order's comparison both ways round, a sort that uses it, and its prefix test, on
 * case, accents and byte-value ties.
 */
#include "logic/listboxes/name_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace parlomat {

namespace {

// Reduces a comparison to -1, 0 or 1, since nameListCompare returns any folded byte difference or
// strcmp's result rather than a fixed sign.
int sign(int v) { return (v > 0) - (v < 0); }

TEST(NameOrder, ComparesWithoutCaseAndAccentsThenByBytes) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  } cases[] = {
      {"copernicus", "Copernicus", 1},       // tie broken by byte value
      {"Copernicus", "Copernicus", 0},
      {"R\xE9" "aumur", "Reaumur", 1},          // é sorts as e, then by byte
      {"R\xE9" "aumur", "Reaumurz", -1},
      {"Mons Hadley", "Montes Apenninus", -1},
      {"Abbe", "abbot", -1},
      {"\xC9tude", "Ezra", -1},                // É folds to e
      {"", "A", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sign(nameListCompare(c.a, c.b)), c.expected) << c.a << " vs " << c.b;
    // Swapping the arguments must flip the sign, so the order is antisymmetric, as std::sort
    // needs.
    EXPECT_EQ(sign(nameListCompare(c.b, c.a)), -c.expected) << c.b << " vs " << c.a;
  }
}

TEST(NameOrder, AccentedNameSitsNextToItsPlainSpelling) {
  std::vector<std::string> names = {"Rutherfurd", "R\xE9" "aumur", "Reaumur", "Ramsden", "Reiner"};
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return nameListCompare(a.c_str(), b.c_str()) < 0; });
  // The plain spelling comes first: both names fold alike, so the strcmp tie-break decides, and
  // the unaccented byte is the smaller.
  std::vector<std::string> expected = {"Ramsden", "Reaumur", "R\xE9" "aumur", "Reiner", "Rutherfurd"};
  EXPECT_EQ(names, expected);
}

TEST(NameOrder, PrefixIgnoresCaseAndAccents) {
  EXPECT_TRUE(nameHasPrefix("Mare Imbrium", "mare i"));
  EXPECT_TRUE(nameHasPrefix("R\xE9" "aumur", "rea"));
  EXPECT_TRUE(nameHasPrefix("Tycho", ""));
  // A prefix longer than the text fails when the text's terminator is reached first.
  EXPECT_FALSE(nameHasPrefix("Tyc", "Tycho"));
  EXPECT_FALSE(nameHasPrefix("Mare", "Mars"));
}

}  // namespace

}  // namespace parlomat
