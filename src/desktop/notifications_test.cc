// What the controls tell the dialog procedure, and what the keys do.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "desktop/name_list_box.h"
#include "desktop_test_support.h"

namespace parlomat {

namespace {

// Each test reads the reports collected in gCommands; take returns them and leaves the list empty,
// so each check sees only what came after the last take.
class NotificationTest : public DesktopTest {
 protected:
  std::vector<Command> take() { return std::exchange(gCommands, {}); }
};

using Commands = std::vector<Command>;

TEST_F(NotificationTest, EditFieldsReportEveryChangeOfTheirText) {
  runDialog(desktop, kOptionsDialogID, [this](WindowHandle dlg) {
    activate(dlg);
    // The dialog opens in this field: the focus goes elsewhere first.
    DesktopPlatform::controlWidget(dlg, 1143)->setFocus();
    take();
    auto* field = controlOf<QLineEdit>(dlg, 1141);
    // Set by the program: reported before the call returns.
    desktop.setItemText(dlg, 1141, "2");
    EXPECT_EQ(take(), (Commands{{1141, kEditChange}}));
    // Typed: one report a keystroke, and the focus comes and goes.
    field->setFocus();
    QTest::keyClicks(field, "34");
    // A read of the field between the keystrokes and the focus change adds nothing to the reports.
    desktop.getItemText(dlg, 1141, nullptr, 0);
    controlOf<QLineEdit>(dlg, 1153)->setFocus();
    // Order: focus in, one change per typed key, focus out of 1141, then focus into 1153.
    EXPECT_EQ(take(), (Commands{{1141, kEditSetFocus},
                                {1141, kEditChange},
                                {1141, kEditChange},
                                {1141, kEditKillFocus},
                                {1153, kEditSetFocus}}));
    char text[8];
    // The program's "2" plus the typed "34": three characters, with room for the terminator in
    // eight bytes.
    EXPECT_EQ(desktop.getItemText(dlg, 1141, text, sizeof text), 3u);
    EXPECT_STREQ(text, "234");
  });
}

TEST_F(NotificationTest, ButtonsReportClicksAndCheckBoxesToggleThemselves) {
  runDialog(desktop, kMainDialogID, [this](WindowHandle dlg) {
    // A push button reports one click per mouse click.
    QTest::mouseClick(DesktopPlatform::controlWidget(dlg, 1140), Qt::LeftButton);
    EXPECT_EQ(take(), (Commands{{1140, kButtonClicked}}));
    for (int box : {1150, 1147}) {
      // Each click flips the box's own check and is reported; the program does not have to check
      // it.
      QTest::mouseClick(DesktopPlatform::controlWidget(dlg, box), Qt::LeftButton);
      EXPECT_EQ(desktop.isButtonChecked(dlg, box), 1u);
      QTest::mouseClick(DesktopPlatform::controlWidget(dlg, box), Qt::LeftButton);
      EXPECT_EQ(desktop.isButtonChecked(dlg, box), 0u);
      EXPECT_EQ(take(), (Commands{{box, kButtonClicked}, {box, kButtonClicked}}));
      // Set by the program: no report.
      desktop.checkButton(dlg, box, 1);
      EXPECT_EQ(desktop.isButtonChecked(dlg, box), 1u);
      EXPECT_TRUE(gCommands.empty());
    }
    EXPECT_EQ(desktop.isButtonChecked(dlg, 1139), 0u);  // not a check box
  });
}

TEST_F(NotificationTest, EnterPressesTheDefaultButtonEvenWhenItIsHidden) {
  for (int16_t id : {kMainDialogID, kOptionsDialogID}) {
    runDialog(desktop, id, [this](WindowHandle dlg) {
      activate(dlg);
      take();
      // Return and keypad Enter, from whatever holds the focus, each report a click on kIdOk.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
      EXPECT_EQ(take(), (Commands{{kIdOk, kButtonClicked}, {kIdOk, kButtonClicked}}));
    });
  }
  runDialog(desktop, kMainDialogID, [this](WindowHandle dlg) {
    // From the typing field and from the pressed-in "Say Many" as well.
    activate(dlg);
    // Return in the name list's typing field; its reports, and those of the focus moving to 1147,
    // are dropped by take.
    QTest::keyClick(controlOf<NameListBox>(dlg, 999)->entry(), Qt::Key_Return);
    DesktopPlatform::controlWidget(dlg, 1147)->setFocus();
    take();
    // Return on the check box 1147 reports kIdOk and leaves the box unchecked, as the next two
    // checks show.
    QTest::keyClick(DesktopPlatform::controlWidget(dlg, 1147), Qt::Key_Return);
    EXPECT_EQ(take(), (Commands{{kIdOk, kButtonClicked}}));
    EXPECT_EQ(desktop.isButtonChecked(dlg, 1147), 0u);
  });
}

TEST_F(NotificationTest, EscapeAndTheCloseBoxAskToCancelAndLeaveTheWindowOpen) {
  runDialog(desktop, kOptionsDialogID, [this](WindowHandle dlg) {
    activate(dlg);
    take();
    // Escape and closing the window each report a click on kIdCancel, and neither closes the
    // window itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QWidget* window = DesktopPlatform::dialogWidget(dlg);
    window->close();
    EXPECT_EQ(take(), (Commands{{kIdCancel, kButtonClicked}, {kIdCancel, kButtonClicked}}));
    EXPECT_TRUE(window->isVisible());
  });
}

TEST_F(NotificationTest, AnEndedDialogTellsTheProcedureNothingMore) {
  runDialog(desktop, kOptionsDialogID, [this](WindowHandle dlg) {
    take();  // (the first field's focus as the dialog opened)
    // After endDialog, neither the program's setItemText nor a click on control 1 is reported;
    // gCommands is checked once runDialog returns.
    desktop.endDialog(dlg, 0);
    desktop.setItemText(dlg, 1141, "5");
    QTest::mouseClick(DesktopPlatform::controlWidget(dlg, 1), Qt::LeftButton);
  });
  EXPECT_TRUE(gCommands.empty());
}

TEST_F(NotificationTest, TheFilterReportsSelectionOpeningClosingAndFocus) {
  runDialog(desktop, kMainDialogID, [this](WindowHandle dlg) {
    activate(dlg);
    auto* filter = controlOf<QComboBox>(dlg, 1006);
    // Rows are kept exactly as given, runs of spaces and all, as itemText(2) shows.
    desktop.listSetRows(dlg, 1006, {"All Features", "Craters", "Seas              (Maria)"});
    // As given, nothing selected until the program selects, which is silent.
    EXPECT_EQ(desktop.listGetSelection(dlg, 1006), -1);
    EXPECT_EQ(filter->itemText(2), QStringLiteral("Seas              (Maria)"));
    desktop.listSetSelection(dlg, 1006, 0);
    EXPECT_EQ(filter->currentIndex(), 0);
    take();

    // Focus, Down, opening and closing the popup, and the focus leaving give five reports in that
    // order; Down moves the selection from 0 to 1.
    filter->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(filter, Qt::Key_Down);
    filter->showPopup();
    filter->hidePopup();
    controlOf<NameListBox>(dlg, 999)->entry()->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(take(), (Commands{{1006, kComboSetFocus},
                                {1006, kComboSelChange},
                                {1006, kComboDropDown},
                                {1006, kComboCloseUp},
                                {1006, kComboKillFocus}}));
    EXPECT_EQ(desktop.listGetSelection(dlg, 1006), 1);
    desktop.listSetSelection(dlg, 1006, 0);
    // Row 7 is past the three rows, so the selection clears to -1.
    desktop.listSetSelection(dlg, 1006, 7);
    EXPECT_EQ(desktop.listGetSelection(dlg, 1006), -1);
    // New rows drop the selection, and none of these program calls is reported.
    desktop.listSetRows(dlg, 1006, {"Bays"});
    EXPECT_EQ(filter->count(), 1);
    EXPECT_EQ(desktop.listGetSelection(dlg, 1006), -1);
    EXPECT_TRUE(gCommands.empty());
  });
}

class NameListTest : public NotificationTest {
 protected:
  // The name list's control id in the main dialog.
  static constexpr int kList = 999;
  void fill(WindowHandle dlg, std::vector<std::string> names) { desktop.listSetRows(dlg, kList, names); }
  static QPoint rowCentre(NameListBox* box, int row) {
    // Closes any open batch first, so the rectangle is that of the row as rows_ now holds it.
    box->syncView();
    return box->list()->visualRect(box->list()->model()->index(row, 0)).center();
  }
};

// The program keeps the rows in its order; the list shows them as given.
TEST_F(NameListTest, RowsAreShownInTheProgramsOrderInUnicode) {
  runDialog(desktop, kMainDialogID, [this](WindowHandle dlg) {
    // Five rows, not sorted: lowercase "abbe" comes first and "Reaumur" comes before its accented
    // twin, whose program text reaches the view as Unicode.
    fill(dlg, {"abbe", "Mare Imbrium", "Reaumur", "R\xE9" "aumur", "Tycho"});
    auto* box = controlOf<NameListBox>(dlg, kList);
    box->syncView();
    EXPECT_EQ(box->list()->model()->rowCount(), 5);
    EXPECT_EQ(box->list()->model()->index(3, 0).data().toString(), QStringLiteral("Réaumur"));
    // A second fill replaces the rows without sorting them, so "Tycho" stays first.
    fill(dlg, {"Tycho", "Abbe"});
    box->syncView();
    EXPECT_EQ(box->list()->model()->index(0, 0).data().toString(), QStringLiteral("Tycho"));
    // None of this is reported.
    EXPECT_TRUE(gCommands.empty());
  });
}

TEST_F(NameListTest, SelectingARowShowsItInTheFieldWithoutAReport) {
  runDialog(desktop, kMainDialogID, [this](WindowHandle dlg) {
    fill(dlg, {"Copernicus", "Abbe", "Tycho"});
    EXPECT_EQ(desktop.listGetSelection(dlg, kList), -1);
    // listSetSelection also puts the row's text in the field, which getItemText reads.
    desktop.listSetSelection(dlg, kList, 2);
    EXPECT_EQ(desktop.listGetSelection(dlg, kList), 2);
    char text[64];
    desktop.getItemText(dlg, kList, text, sizeof text);
    EXPECT_STREQ(text, "Tycho");
    // Out of range: the selection clears.
    desktop.listSetSelection(dlg, kList, 9);
    EXPECT_EQ(desktop.listGetSelection(dlg, kList), -1);
    desktop.listSetSelection(dlg, kList, 1);
    // Emptying the rows after selecting row 1 clears both the selection and the field.
    fill(dlg, {});
    EXPECT_EQ(desktop.listGetSelection(dlg, kList), -1);
    desktop.getItemText(dlg, kList, text, sizeof text);
    EXPECT_STREQ(text, "");
    EXPECT_TRUE(gCommands.empty());
  });
}

TEST_F(NameListTest, TypingClearsTheSelectionAndScrollsToTheFirstMatchingRow) {
  runDialog(desktop, kMainDialogID, [this](WindowHandle dlg) {
    activate(dlg);
    std::vector<std::string> names;
    // Rows 0 to 59 are "Ab" rows, Réaumur is row 60 and Reiner 61, then 30 "Ty" rows follow: 92 in
    // all.
    for (int i = 0; i < 60; ++i) names.push_back("Ab " + std::to_string(100 + i));
    names.insert(names.end(), {"R\xE9" "aumur", "Reiner"});
    for (int i = 0; i < 30; ++i) names.push_back("Ty " + std::to_string(100 + i));
    fill(dlg, names);
    desktop.listSetSelection(dlg, kList, 0);
    auto* box = controlOf<NameListBox>(dlg, kList);
    // Selecting row 0 put its text in the field; selecting all of it makes the typing replace it.
    box->entry()->selectAll();
    take();
    QTest::keyClicks(box->entry(), "rea");
    // One edit report per typed letter.
    EXPECT_EQ(take(), (Commands{{kList, kComboEditChange}, {kList, kComboEditChange},
                                {kList, kComboEditChange}}));
    // Typing drops the selection both in the box and in the view.
    EXPECT_EQ(desktop.listGetSelection(dlg, kList), -1);
    EXPECT_TRUE(box->list()->selectionModel()->selectedIndexes().isEmpty());
    // "Réaumur" begins with "rea" as the list orders letters.
    EXPECT_EQ(box->list()->indexAt(QPoint(2, 2)).row(), 60);
    char text[64];
    desktop.getItemText(dlg, kList, text, sizeof text);
    // The field keeps the typed text, not the text of the row that matched.
    EXPECT_STREQ(text, "rea");
    // Set by the program: reported as typing is.
    desktop.setItemText(dlg, kList, "Tycho");
    EXPECT_EQ(take(), (Commands{{kList, kComboEditChange}}));
  });
}

TEST_F(NameListTest, AClickSelectsAndADoubleClickIsReported) {
  runDialog(desktop, kMainDialogID, [this](WindowHandle dlg) {
    fill(dlg, {"Abbe", "Copernicus", "Tycho"});
    auto* box = controlOf<NameListBox>(dlg, kList);
    QTest::mouseClick(box->list()->viewport(), Qt::LeftButton, {}, rowCentre(box, 1));
    // One selection report for a row that was not selected before.
    EXPECT_EQ(take(), (Commands{{kList, kComboSelChange}}));
    EXPECT_EQ(desktop.listGetSelection(dlg, kList), 1);
    char text[64];
    desktop.getItemText(dlg, kList, text, sizeof text);
    EXPECT_STREQ(text, "Copernicus");
    // As a mouse does it: press, release, the double click, release.
    const QPoint third = rowCentre(box, 2);
    QTest::mousePress(box->list()->viewport(), Qt::LeftButton, {}, third);
    QTest::mouseRelease(box->list()->viewport(), Qt::LeftButton, {}, third);
    QTest::mouseDClick(box->list()->viewport(), Qt::LeftButton, {}, third);
    QTest::mouseRelease(box->list()->viewport(), Qt::LeftButton, {}, third);
    // The press on row 2 reports the new selection; the double click's second press, on the same
    // row, adds only the double-click report.
    EXPECT_EQ(take(), (Commands{{kList, kComboSelChange}, {kList, kComboDoubleClick}}));
    EXPECT_EQ(desktop.listGetSelection(dlg, kList), 2);
  });
}

TEST_F(NameListTest, ArrowKeysInTheFieldMoveTheSelection) {
  runDialog(desktop, kMainDialogID, [this](WindowHandle dlg) {
    activate(dlg);
    fill(dlg, {"Abbe", "Copernicus", "Tycho"});
    auto* box = controlOf<NameListBox>(dlg, kList);
    box->entry()->setFocus();
    QTest::keyClicks(box->entry(), "co");
    // Drops the edit reports from typing "co", which left row 1 as the search's row with nothing
    // selected.
    take();
    QTest::keyClick(box->entry(), Qt::Key_Down);  // the row found by typing
    EXPECT_EQ(desktop.listGetSelection(dlg, kList), 1);
    QTest::keyClick(box->entry(), Qt::Key_Down);
    QTest::keyClick(box->entry(), Qt::Key_Down);  // stays on the last row
    QTest::keyClick(box->entry(), Qt::Key_Up);
    EXPECT_EQ(desktop.listGetSelection(dlg, kList), 1);
    // Three reports, not four: the third Down, clamped on row 2, selected no new row.
    EXPECT_EQ(take(), (Commands{{kList, kComboSelChange}, {kList, kComboSelChange},
                                {kList, kComboSelChange}}));
    char text[64];
    desktop.getItemText(dlg, kList, text, sizeof text);
    EXPECT_STREQ(text, "Copernicus");
  });
}

TEST_F(NameListTest, AFullRebuildReachesTheViewInOneStep) {
  runDialog(desktop, kMainDialogID, [this](WindowHandle dlg) {
    auto* box = controlOf<NameListBox>(dlg, kList);
    int resets = 0, inserts = 0;
    // Counts how the rows reach the view: one reset and no row insertions are expected.
    QObject::connect(box->list()->model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(box->list()->model(), &QAbstractItemModel::rowsInserted, [&] { ++inserts; });
    std::vector<std::string> names;
    for (int i = 1; i <= 3325; ++i) names.push_back("Name " + std::to_string(i));
    fill(dlg, names);
    // listSetSelection syncs the view, closing the batch that fill opened.
    desktop.listSetSelection(dlg, kList, 0);
    EXPECT_EQ(resets, 1);
    // The whole list arrives by the reset, not as inserted rows.
    EXPECT_EQ(inserts, 0);
    EXPECT_EQ(box->list()->model()->rowCount(), 3325);
    EXPECT_EQ(box->list()->selectionModel()->selectedIndexes().value(0).row(), 0);
    // Without a selection the view catches up on the loop's next turn.
    names.push_back("Zz");
    fill(dlg, names);
    // Runs the queued end of the batch that the second fill opened.
    QApplication::processEvents();
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(box->list()->model()->rowCount(), 3326);
  });
}

}  // namespace

}  // namespace parlomat
