/*
 * Checks progressLine's bar, count and cut to width, and that parseNameList drops comments, blank
 * lines, surrounding spaces and carriage returns.
 */
#include "tool/progress_bar.h"

#include <gtest/gtest.h>

#include "tool/name_list.h"

namespace parlomat {

namespace {

TEST(ProgressBar, TheLineShowsHowFarAndFitsItsWidth) {
  EXPECT_EQ(progressLine(0, 10, "", 80), "[------------------------------] 0/10");
  EXPECT_EQ(progressLine(5, 10, "Tycho", 80), "[###############---------------] 5/10  Tycho");
  EXPECT_EQ(progressLine(10, 10, "Tycho", 80), "[##############################] 10/10  Tycho");
  // Cut to the width, a character at a time: "Béla" is 5 bytes, 4 columns.
  std::string line = progressLine(1, 3, "Béla Bartók", 42);
  // The bar, count and two-space gap take 38 columns, leaving 42 - 38 = 4 characters: "Béla",
  // which is 5 bytes.
  EXPECT_EQ(line, "[##########--------------------] 1/3  Béla");
  // The count line alone is already wider than 10, so it is cut to its first 10 bytes.
  EXPECT_EQ(progressLine(1, 3, "Tycho", 10).size(), 10u);
}

TEST(NameList, OneNameALineWithoutCommentsBlanksOrCarriageReturns) {
  EXPECT_EQ(parseNameList("# source\nTycho\r\n\n  Mare Imbrium  \n   \nBéla"),
            (std::vector<std::string>{"Tycho", "Mare Imbrium", "Béla"}));
  EXPECT_TRUE(parseNameList("").empty());
}

}  // namespace

}  // namespace parlomat
