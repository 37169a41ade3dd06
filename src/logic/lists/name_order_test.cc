/*
 * Checks nameListCompare, nameHasPrefix and nameOrder. The last test holds nameOrder, which sorts
 * folded copies, to the stable order nameListCompare gives, over inputs reshuffled each round with
 * case, accent, symbol and tie cases.
 */
#include "logic/lists/name_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace parlomat {

namespace {

// Maps any difference to -1, 0 or 1 so results match the expected signs.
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
    // Swapping must flip the sign, since a comparison that is not antisymmetric would break the
    // sorts that use it.
    EXPECT_EQ(sign(nameListCompare(c.b, c.a)), -c.expected) << c.b << " vs " << c.a;
  }
}

TEST(NameOrder, AccentedNameSitsNextToItsPlainSpelling) {
  std::vector<std::string> names = {"Rutherfurd", "R\xE9" "aumur", "Reaumur", "Ramsden", "Reiner"};
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return nameListCompare(a.c_str(), b.c_str()) < 0; });
  std::vector<std::string> expected = {"Ramsden", "Reaumur", "R\xE9" "aumur", "Reiner", "Rutherfurd"};
  EXPECT_EQ(names, expected);
}

TEST(NameOrder, PrefixIgnoresCaseAndAccents) {
  EXPECT_TRUE(nameHasPrefix("Mare Imbrium", "mare i"));
  EXPECT_TRUE(nameHasPrefix("R\xE9" "aumur", "rea"));
  EXPECT_TRUE(nameHasPrefix("Tycho", ""));
  EXPECT_FALSE(nameHasPrefix("Tyc", "Tycho"));
  EXPECT_FALSE(nameHasPrefix("Mare", "Mars"));
}

// The order nameOrder gives must be the one filing the names one by one by
// nameListCompare gives, equal names in the order they came.
TEST(NameOrder, OrderIsTheComparisonsOrder) {
  // Duplicates, empty and one-letter names, case pairs and names that differ only in bytes that do
  // or do not fold exercise both the fold and the byte tie-break.
  const std::vector<std::string> pool = {
      "Reaumur", "R\xE9" "aumur", "reaumur", "Reaumur", "Rea", "Reaumurz", "R\xC9" "AUMUR",
      "Mons", "mons", "Mons Hadley", "Montes", "\x8A" "afarik", "Safarik", "\x9A" "afarik",
      "a\xD7" "b", "a\xF7" "b", "axb", "\xDE" "orn", "\xFE" "orn", "", "Z", "z", "\xFF" "y", "yy",
      "Catena Feature 0017", "Catena Feature 0003", "Catena feature 0003",
  };
  std::vector<size_t> given(pool.size());
  for (size_t i = 0; i < given.size(); ++i) given[i] = i;
  for (int round = 0; round < 20; ++round) {
    std::vector<std::string_view> names;
    for (size_t i : given) names.emplace_back(pool[i]);
    std::vector<size_t> expected(names.size());
    for (size_t i = 0; i < expected.size(); ++i) expected[i] = i;
    // Index order is the stable tie-break for equal names, as in nameOrder's stable_sort; given
    // maps each position back to the pool.
    std::stable_sort(expected.begin(), expected.end(), [&](size_t a, size_t b) {
      return nameListCompare(pool[given[a]].c_str(), pool[given[b]].c_str()) < 0;
    });
    EXPECT_EQ(nameOrder(names), expected) << "round " << round;
    // Rotating by 7, then reversing a tail whose start cycles through 0 to 4, reshuffles the input
    // each round, so ties meet in many orders.
    std::rotate(given.begin(), given.begin() + 7, given.end());
    std::reverse(given.begin() + round % 5, given.end());
  }
  // With no names, both the folded buffer and the returned order are empty.
  EXPECT_TRUE(nameOrder({}).empty());
}

}  // namespace

}  // namespace parlomat
