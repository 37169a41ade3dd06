// What each kind of control answers to the calls of the other kinds: nothing,
// and nothing changes.
#include "desktop/control_adapters.h"

#include <gtest/gtest.h>

#include "desktop_test_support.h"
#include "logic/resources/control_ids.h"

namespace parlomat {

namespace {

using ControlAdapterTest = DesktopTest;

// 4242 names no control, so findControl returns null and each call takes the platform's empty
// answer; the other ids check that only the check-box kinds keep a check and only the name list
// and popup keep rows.
TEST_F(ControlAdapterTest, EachKindAnswersOnlyTheCallsItHas) {
  struct Case {
    int item;
    bool checks;
    bool rows;
  } cases[] = {
      {kSayButton, false, false},    {kSayManyButton, true, false}, {kHideLogoBox, true, false},
      {kNameCountText, false, false}, {kNameList, false, true},     {kFilterPopup, false, true},
      {4242, false, false},  // no such control
  };
  runDialog(desktop, kMainDialogID, [this, &cases](WindowHandle dlg) {
    for (const Case& c : cases) {
      // Checked then unchecked: a kind without setChecked keeps answering 0 both times.
      desktop.checkButton(dlg, c.item, 1);
      EXPECT_EQ(desktop.isButtonChecked(dlg, c.item), c.checks ? 1u : 0u) << c.item;
      desktop.checkButton(dlg, c.item, 0);
      EXPECT_EQ(desktop.isButtonChecked(dlg, c.item), 0u) << c.item;

      // Two rows and row 1: kinds without rows keep answering -1.
      desktop.listSetRows(dlg, c.item, {"Abbe", "Tycho"});
      desktop.listSetSelection(dlg, c.item, 1);
      EXPECT_EQ(desktop.listGetSelection(dlg, c.item), c.rows ? 1 : -1) << c.item;
    }
    // Starts as "junk" so the expectations show getItemText empties the buffer for a missing
    // control.
    char none[8] = "junk";
    desktop.setItemText(dlg, 4242, "Tycho");
    EXPECT_EQ(desktop.getItemText(dlg, 4242, none, sizeof none), 0u);
    EXPECT_STREQ(none, "");
  });
}

}  // namespace

}  // namespace parlomat
