/*
 * Tests of the dialog item helpers, run on dialogs opened in a headless platform. Field texts are
 * written straight through the platform, so the parsing and formatting of each helper are checked
 * on their own.
 */
#include "logic/dialogs/dialog_items.h"

#include <gtest/gtest.h>

#include <string>

#include "dialog_fixture.h"
#include "logic/resources/control_ids.h"
#include "logic/resources/dialog_templates.h"

namespace parlomat {

namespace {


TEST(DialogItems, NumbersReadOnlyFromWholeNumbers) {
  struct Case {
    const char* field;
    long value;
  } cases[] = {{"7", 7}, {"-3", -3}, {" 12 ", 12}, {"", 0}, {"2.", 0}, {"2.5", 0},
               {"abc", 0}, {"9x", 0}, {"2147483647", 2147483647}, {"-2147483648", -2147483648L},
               {"3000000000", 0}, {"99999999999999999999", 0}};
  HeadlessPlatform platform;
  // The dialog stays open while the lambda runs, and `dlg` is its handle.
  withDialog(platform, kOptionsDialogID, [&](WindowHandle dlg) {
    for (const Case& c : cases) {
      // The raw text goes in through the platform rather than setEditTextNum, so that malformed
      // input can be tried.
      platform.setItemText(dlg, kRepeatField, c.field);
      // The 32-bit edge values are accepted. "3000000000" and the 20-digit number are rejected,
      // whether the overflow shows in strtol or in the 32-bit bound.
      EXPECT_EQ(getEditTextNum(platform, dlg, kRepeatField), c.value) << '"' << c.field << '"';
    }
    setEditTextNum(platform, dlg, kRepeatField, -42);
    char shown[16];
    platform.getItemText(dlg, kRepeatField, shown, sizeof shown);
    EXPECT_STREQ(shown, "-42");
  });
}

TEST(DialogItems, FloatsReadTheLeadingNumber) {
  struct Case {
    const char* field;
    float value;
  } cases[] = {{"3.25", 3.25f}, {"1.", 1.0f}, {".5", 0.5f}, {"7s", 7.0f}, {"", 0}, {"x1", 0}};
  HeadlessPlatform platform;
  withDialog(platform, kOptionsDialogID, [&](WindowHandle dlg) {
    for (const Case& c : cases) {
      platform.setItemText(dlg, kDelayField, c.field);
      EXPECT_FLOAT_EQ(getEditTextFloat(platform, dlg, kDelayField), c.value) << '"' << c.field << '"';
    }
    // A whole 2 printed with "%.1f" shows as "2.0".
    setEditTextFloat(platform, dlg, kDelayField, 2, "%.1f");
    char shown[16];
    platform.getItemText(dlg, kDelayField, shown, sizeof shown);
    EXPECT_STREQ(shown, "2.0");
  });
}

TEST(DialogItems, EditTextIsCutAt255) {
  HeadlessPlatform platform;
  withDialog(platform, kOptionsDialogID, [&](WindowHandle dlg) {
    // The field is filled with more than a Pascal string can hold.
    platform.setItemText(dlg, kSayManyField, std::string(300, 'n').c_str());
    Str255 got;
    getEditText(platform, dlg, kSayManyField, got);
    EXPECT_EQ(pStrText(got), std::string(255, 'n'));
  });
}

TEST(DialogItems, CheckBoxesAndPopupsNumberedFromOne) {
  HeadlessPlatform platform;
  withDialog(platform, kMainDialogID, [&](WindowHandle dlg) {
    setButtonState(platform, dlg, kHideLogoBox, 1);
    EXPECT_EQ(getButtonState(platform, dlg, kHideLogoBox), 1);
    setButtonState(platform, dlg, kHideLogoBox, 0);
    EXPECT_EQ(getButtonState(platform, dlg, kHideLogoBox), 0);

    EXPECT_EQ(getPopupMenuItem(platform, dlg, kFilterPopup), 0) << "an empty popup has no selection";
    // Strings 546 through 558 make 13 entries, and loading selects entry 1.
    loadPopUp(platform, dlg, kFilterPopup, 546, 558);
    EXPECT_EQ(getPopupMenuItem(platform, dlg, kFilterPopup), 1);
    // This is a reference to the platform's own rows, so it shows the replacement made by the
    // later reload.
    const std::vector<std::string>& labels = findControl(platform.topDialog()->controls, kFilterPopup)->rows;
    ASSERT_EQ(labels.size(), 13u);
    EXPECT_EQ(labels[12], "Fissures          (Rima, Rimae)");
    setPopupMenuItem(platform, dlg, kFilterPopup, 13);
    EXPECT_EQ(getPopupMenuItem(platform, dlg, kFilterPopup), 13);
    // Entry 0 clears the selection, and reading it back gives 0.
    setPopupMenuItem(platform, dlg, kFilterPopup, 0);
    EXPECT_EQ(getPopupMenuItem(platform, dlg, kFilterPopup), 0);
    // Reloading with a shorter range must not keep the old 13 rows.
    loadPopUp(platform, dlg, kFilterPopup, 546, 547);
    EXPECT_EQ(labels.size(), 2u) << "loading again replaces the entries";
    EXPECT_EQ(getPopupMenuItem(platform, dlg, kFilterPopup), 1);
  });
}

TEST(DialogItems, SizeWindowKeepsTheTopLeftCorner) {
  HeadlessPlatform platform;
  withDialog(platform, kMainDialogID, [&](WindowHandle dlg) {
    WindowRect before = platform.getWindowRect(dlg);
    xpSizeWindow(platform, dlg, 300, 200);
    WindowRect after = platform.getWindowRect(dlg);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.right - after.left, 300);
    EXPECT_EQ(after.bottom - after.top, 200);
  });
}

}  // namespace

}  // namespace parlomat
