/*
 * Tests of the alert boxes through a headless platform. Each box is read back as one transcript
 * line, `alert "TITLE" "TEXT"`, and the checks cover which string becomes the title and that the
 * caller's strings come back unchanged.
 */
#include "logic/dialogs/alerts.h"

#include <gtest/gtest.h>

#include <string>

#include "headless/headless_platform.h"

namespace parlomat {

namespace {

class Alerts : public ::testing::Test {
 protected:
  // The last box shown, or "" when nothing was shown yet.
  std::string shown() { return platform_.transcript().empty() ? "" : platform_.transcript().back(); }
  HeadlessPlatform platform_;
};

TEST_F(Alerts, LongerStringIsTheTextAndShorterTheTitle) {
  struct Case {
    const char* first;
    const char* second;
    const char* box;
  } cases[] = {
      {"Invalid number used", "Value was reset to an allowed value.",
       "alert \"Invalid number used\" \"Value was reset to an allowed value.\""},
      {"Value was reset to an allowed value.", "Invalid number used",
       "alert \"Invalid number used\" \"Value was reset to an allowed value.\""},
      {"abcd", "wxyz", "alert \"wxyz\" \"abcd\""},  // equal: the first is the text
      {"Only text", "", "alert \"Attention\" \"Only text\""},
  };
  // The length bytes are read again after the call to prove that the conversion to C text worked
  // on copies.
  for (const Case& c : cases) {
    PString first(c.first), second(c.second);
    EXPECT_EQ(alert(platform_, first, second), 1);
    EXPECT_EQ(shown(), c.box);
    EXPECT_EQ(first.text[0], strlen(c.first)) << "strings come back unchanged";
    EXPECT_EQ(second.text[0], strlen(c.second));
  }
}

TEST_F(Alerts, ErrorAndDebugBoxes) {
  errorAlert(platform_, 1, PString("Name not found."));
  EXPECT_EQ(shown(), "alert \"Error\" \"Name not found.\"");
  errorAlert(platform_, 6, PString("Oops"));
  // "Oops" has 4 characters against the 5 of "Error". Since only a strictly longer `aMessage`
  // becomes the text, it takes the title here.
  EXPECT_EQ(shown(), "alert \"Oops\" \"Error\"") << "five characters or fewer become the title";
  DebugStr(platform_, PString("Decode error"));
  EXPECT_EQ(shown(), "alert \" Attention!  \" \"Decode error\"");
}

TEST_F(Alerts, AccentedTextReachesTheBoxAsUtf8) {
  // The string is split after the escape so that "a" is not read as another hex digit of it. The
  // single 8-bit byte must arrive as the UTF-8 "é".
  DebugStr(platform_, PString("R\xE9" "aumur"));
  EXPECT_EQ(shown(), "alert \" Attention!  \" \"Réaumur\"");
}

}  // namespace

}  // namespace parlomat
