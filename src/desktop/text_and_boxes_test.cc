// Program text across the widgets, message boxes and the timer.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "desktop/name_list_box.h"
#include "desktop/qt_text.h"
#include "desktop_test_support.h"

namespace parlomat {

namespace {

using TextTest = DesktopTest;

// Every byte the program can hold in a text, 0x01 to 0xFF.
std::string everyByte() {
  std::string text;
  // Starts at 1 because a zero byte would end the C string handed to setItemText, which leaves 255
  // bytes in all.
  for (int c = 1; c < 256; ++c) text += char(c);
  return text;
}

TEST_F(TextTest, EveryByteSurvivesTheWayToAWidgetAndBack) {
  const std::string all = everyByte();
  runDialog(desktop, kOptionsDialogID, [this, &all](WindowHandle dlg) {
    for (int item : {1141, 1143, 1007}) {  // edit field, check box, label
      desktop.setItemText(dlg, item, all.c_str());
      // Room for all 255 bytes and the terminator.
      char back[300];
      EXPECT_EQ(desktop.getItemText(dlg, item, back, sizeof back), all.size()) << item;
      EXPECT_EQ(std::string(back), all) << item;
    }
  });
  runDialog(desktop, kMainDialogID, [this, &all](WindowHandle dlg) {
    // Both the name combo box and the drop-down list must read back the text of the selected row.
    for (int item : {999, 1006}) {
      desktop.listSetRows(dlg, item, {all});
      desktop.listSetSelection(dlg, item, 0);
      char back[300];
      EXPECT_EQ(desktop.getItemText(dlg, item, back, sizeof back), all.size()) << item;
      EXPECT_EQ(std::string(back), all) << item;
    }
  });
}

TEST_F(TextTest, WidgetsShowTheUnicodeCharacters) {
  runDialog(desktop, kOptionsDialogID, [this](WindowHandle dlg) {
    // Program text is Windows-1252, so bytes 0x80 to 0x9F must reach the widget as €, curly quotes
    // and Š.
    desktop.setItemText(dlg, 1141, "R\xE9" "aumur \x80 \x93quoted\x94 \x8A");
    EXPECT_EQ(controlOf<QLineEdit>(dlg, 1141)->text(),
              QString::fromUtf8("Réaumur € “quoted” Š"));
    desktop.setItemText(dlg, 1007, "\xC5ngstr\xF6m");
    EXPECT_EQ(controlOf<QLabel>(dlg, 1007)->text(), QString::fromUtf8("Ångström"));
  });
}

TEST_F(TextTest, TypedCharactersComeBackAsProgramText) {
  runDialog(desktop, kMainDialogID, [this](WindowHandle dlg) {
    activate(dlg);
    QLineEdit* entry = controlOf<NameListBox>(dlg, 999)->entry();
    for (const QString& letter : {QString::fromUtf8("R"), QString::fromUtf8("é"),
                                  QString::fromUtf8("a"), QString::fromUtf8("Ł")})
      QTest::sendKeyEvent(QTest::Press, entry, Qt::Key_unknown, letter, Qt::NoModifier);
    char back[64];
    desktop.getItemText(dlg, 999, back, sizeof back);
    // A letter the program's text lacks becomes its plain letter.
    EXPECT_STREQ(back, "R\xE9" "aL");
  });
}

TEST_F(TextTest, ReadingIsCutToTheBufferAndAlwaysTerminated) {
  runDialog(desktop, kOptionsDialogID, [this](WindowHandle dlg) {
    const std::string longText(300, 'x');
    desktop.setItemText(dlg, 1141, longText.c_str());
    char buffer[256];
    // A 256-byte buffer gets 255 characters and the terminator. A one-byte buffer gets only the
    // terminator, which overwrites the 'z'.
    EXPECT_EQ(desktop.getItemText(dlg, 1141, buffer, sizeof buffer), 255u);
    EXPECT_EQ(strlen(buffer), 255u);
    char one[1] = {'z'};
    EXPECT_EQ(desktop.getItemText(dlg, 1141, one, 1), 0u);
    EXPECT_EQ(one[0], 0);
    // An item the dialog lacks and a null text both read back as empty.
    EXPECT_EQ(desktop.getItemText(dlg, 4444, buffer, sizeof buffer), 0u);
    EXPECT_STREQ(buffer, "");
    desktop.setItemText(dlg, 1141, nullptr);
    EXPECT_EQ(desktop.getItemText(dlg, 1141, buffer, sizeof buffer), 0u);
  });
}

TEST(ProgramText, ConvertsBothWays) {
  EXPECT_EQ(qtFromProgramText("\xE9\x80"), QString::fromUtf8("é€"));
  EXPECT_EQ(programTextFromQt(QString::fromUtf8("é€")), "\xE9\x80");
  // All 255 bytes survive the trip to a QString and back, so no two bytes turn into the same
  // character.
  EXPECT_EQ(programTextFromQt(qtFromProgramText(everyByte())), everyByte());
}

// Runs `look` on the message box once it is up, then presses its OK button.
void whenBoxIsUp(const std::function<void(QMessageBox&)>& look) {
  // messageBox blocks in the box's own event loop, so the check is queued with zero delay and runs
  // once that loop turns.
  QTimer::singleShot(0, [look] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    look(*box);
    // The click ends the modal loop so that messageBox can return.
    box->button(QMessageBox::Ok)->click();
  });
}

TEST_F(TextTest, AMessageBoxHasTheTitleTheTextAndOneOkButtonNoIcon) {
  bool looked = false;
  whenBoxIsUp([&looked](QMessageBox& box) {
    looked = true;
    EXPECT_EQ(box.windowTitle(), QString::fromUtf8(" Attention!  "));
    EXPECT_EQ(box.text(), QString::fromUtf8("Name not found: Réaumur"));
    EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box.buttons().size(), 1);
    EXPECT_EQ(box.parentWidget(), nullptr);
    EXPECT_TRUE(box.button(QMessageBox::Ok)->icon().isNull());
  });
  // Pressing OK makes messageBox return 1.
  EXPECT_EQ(desktop.messageBox(" Attention!  ", "Name not found: R\xE9" "aumur"), 1);
  EXPECT_TRUE(looked);
}

int gTicks = 0;
uintptr_t gTickId = 0;
DesktopPlatform* gTimerDesktop = nullptr;
void countTick(WindowHandle, unsigned messg, uintptr_t id, unsigned long) {
  // Each tick must arrive as a timer message that carries the id setTimer returned.
  EXPECT_EQ(messg, kMsgTimer);
  EXPECT_EQ(id, gTickId);
  ++gTicks;
}
void stopOnFirstTick(WindowHandle, unsigned, uintptr_t id, unsigned long) {
  ++gTicks;
  // Killing a timer from inside its own callback must be allowed and must end its ticks.
  gTimerDesktop->killTimer(id);
}

TEST_F(TextTest, TheTimerKeepsTickingWhileAMessageBoxIsUp) {
  gTicks = 0;
  gTickId = desktop.setTimer(10, countTick);
  ASSERT_NE(gTickId, 0u);
  // Waiting 120 ms inside the box lets a 10 ms timer fall due many times, and asking for only 3
  // ticks leaves room for slow runs.
  whenBoxIsUp([](QMessageBox&) { QTest::qWait(120); });
  desktop.messageBox("Title", "Text");
  desktop.killTimer(gTickId);
  EXPECT_GE(gTicks, 3);
  const int seen = gTicks;
  // No tick arrives after killTimer, even while the event loop runs.
  QTest::qWait(50);
  EXPECT_EQ(gTicks, seen);
  desktop.killTimer(gTickId);  // unknown by now: nothing happens
  desktop.killTimer(12345);
}

TEST_F(TextTest, ATimerMayStopItselfFromItsOwnTick) {
  gTicks = 0;
  gTimerDesktop = &desktop;
  // Each timer stops itself on its first tick, so 100 ms later exactly two ticks have been
  // counted, one per timer.
  const uintptr_t first = desktop.setTimer(0, stopOnFirstTick);  // the shortest period
  const uintptr_t second = desktop.setTimer(20, stopOnFirstTick);
  EXPECT_NE(first, second);
  QTest::qWait(100);
  EXPECT_EQ(gTicks, 2);
  // A timer without a callback is refused with id 0.
  EXPECT_EQ(desktop.setTimer(10, nullptr), 0u);
}

}  // namespace

}  // namespace parlomat
