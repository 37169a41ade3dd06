/*
 * Tests the shared control rules: type-ahead over row texts, text copied into a bounded buffer,
 * the timer period's bounds and the command each dialog key sends.
 */
#include "logic/lists/control_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace parlomat {

namespace {

using Rows = std::vector<std::string>;

// Row reader for typeAheadRow; it captures the rows by reference, so they must outlive the
// returned lambda.
auto textOf(const Rows& rows) {
  return [&rows](int i) { return rows[size_t(i)].c_str(); };
}

TEST(ControlRules, TypeAheadFindsTheFirstRowWithThePrefix) {
  const Rows rows = {"Abbe", "Abel", "R\xE9" "aumur", "Reiner"};
  struct Case {
    const char* typed;
    int row;
  } cases[] = {{"ab", 0}, {"Abe", 1}, {"rea", 2}, {"R\xE9", 2}, {"rei", 3}, {"x", -1}, {"", -1},
               {"Abbey", -1}};
  // An empty prefix gives -1 at once rather than matching row 0, although nameHasPrefix would
  // accept it.
  for (const Case& c : cases)
    EXPECT_EQ(typeAheadRow(int(rows.size()), c.typed, textOf(rows)), c.row) << c.typed;
}

TEST(ControlRules, TextIsCopiedOutCutToTheBufferAndTerminated) {
  struct Case {
    size_t capacity;
    size_t copied;
    std::string buffer;
  } cases[] = {{1, 0, ""}, {3, 2, "Ty"}, {6, 5, "Tycho"}, {64, 5, "Tycho"}};
  for (const Case& c : cases) {
    // One byte more than the capacity, filled with '#', so any write past the capacity shows up at
    // buffer[capacity].
    std::string buffer(c.capacity + 1, '#');
    EXPECT_EQ(copyTextOut("Tycho", buffer.data(), c.capacity), c.copied) << c.capacity;
    EXPECT_STREQ(buffer.c_str(), c.buffer.c_str()) << c.capacity;
    EXPECT_EQ(buffer[c.capacity], '#') << "nothing written past the capacity";
  }
  EXPECT_EQ(copyTextOut("Tycho", nullptr, 8), 0u);
  char untouched = '#';
  EXPECT_EQ(copyTextOut("Tycho", &untouched, 0), 0u);
  EXPECT_EQ(untouched, '#');
}

TEST(ControlRules, TimersKeepTheirFloorAndKeysTheirCommands) {
  EXPECT_EQ(timerPeriodMs(0), 10u);
  EXPECT_EQ(timerPeriodMs(9), 10u);
  EXPECT_EQ(timerPeriodMs(1000), 1000u);
  // The largest unsigned request is clamped to INT_MAX, which fits a signed 32-bit count.
  EXPECT_EQ(timerPeriodMs(0xFFFFFFFFu), 0x7FFFFFFFu);
  EXPECT_EQ(commandForKey(DialogKey::Enter), kIdOk);
  EXPECT_EQ(commandForKey(DialogKey::Escape), kIdCancel);
  EXPECT_EQ(commandForKey(DialogKey::Close), kIdCancel);
}

}  // namespace

}  // namespace parlomat
