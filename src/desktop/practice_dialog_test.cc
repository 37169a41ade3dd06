// The Practice dialog on the desktop: opened from the learner's dialog by
// the real program (its layout at the screen's scale, with screenshots, a
// pick, a grade, the keyboard), and the calls it makes of the back-end on
// its own: names on push buttons, buttons hidden while they have the focus.
#include <QAccessible>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "desktop_test_support.h"
#include "layout_checks.h"
#include "logic/resources/control_ids.h"
#include "logic/text/text_1252.h"
#include "desktop_program.h"

namespace parlomat {

namespace {

using PracticeLayoutTest = DesktopTest;
using PracticeDialogTest = DesktopTest;

QWidget* widgetOf(WindowHandle dlg, int id) { return DesktopPlatform::controlWidget(dlg, id); }
QString labelText(WindowHandle dlg, int id) { return static_cast<QLabel*>(widgetOf(dlg, id))->text(); }
bool shown(WindowHandle dlg, int id) { return widgetOf(dlg, id)->isVisible(); }
// A control's whole text as the program set it, UTF-8.
std::string wholeText(DesktopPlatform& desktop, WindowHandle dlg, int id) {
  char text[256];
  desktop.getItemText(dlg, id, text, sizeof text);
  return cp1252ToUtf8(text);
}

void expectFaceHasLetters(QWidget* w, const QString& text) {
  EXPECT_TRUE(QFontInfo(w->font()).family().startsWith(QStringLiteral("DejaVu Sans")))
      << QFontInfo(w->font()).family().toStdString();
  const QFontMetrics metrics(w->font());
  for (char32_t letter : text.toUcs4()) EXPECT_TRUE(metrics.inFontUcs4(letter)) << "no glyph for U+" << std::hex << unsigned(letter);
}

// Tab from the first control visits `order` and comes round; Shift+Tab
// goes back the same way.
void expectTabWalk(WindowHandle dlg, const std::vector<int>& order, const char* when) {
  SCOPED_TRACE(when);
  widgetOf(dlg, order[0])->setFocus(Qt::TabFocusReason);
  for (size_t i = 1; i < order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(widgetOf(dlg, order[i])->hasFocus()) << "to " << order[i];
  }
  for (size_t i = order.size() - 1; i-- > 0;) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_TRUE(widgetOf(dlg, order[i])->hasFocus()) << "back to " << order[i];
  }
}

// Picks the choice showing `name` (or, with `right` false, another one)
// from the keyboard; returns the name picked.
std::string pickWithSpace(DesktopPlatform& desktop, WindowHandle dlg, const std::string& name, bool right) {
  for (int id : kPracticeChoices) {
    const std::string text = wholeText(desktop, dlg, id);
    if ((text == name) != right) continue;
    widgetOf(dlg, id)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(widgetOf(dlg, id), Qt::Key_Space);
    return text;
  }
  ADD_FAILURE() << "no choice for " << name;
  return {};
}

void expectListenQuestion(WindowHandle dlg) {
  EXPECT_EQ(labelText(dlg, kPracticePrompt), QStringLiteral("Which name is it?"));
  for (int id : kPracticeChoices) EXPECT_TRUE(shown(dlg, id)) << id;
  EXPECT_FALSE(shown(dlg, kNextButton));
  EXPECT_TRUE(labelText(dlg, kPracticeResult).isEmpty());
  EXPECT_TRUE(labelText(dlg, kPracticeSaying).isEmpty());
}

// The Listen drill: the first name plays once the dialog is seen; a right
// pick by the keyboard, Enter for the next, a wrong pick and Tab on from it.
void practiseListening(DesktopProgram& program, WindowHandle dlg) {
  DesktopPlatform& desktop = program.desktop;
  const std::vector<std::string>& notes = program.watched.notes;
  QWidget* window = DesktopPlatform::dialogWidget(dlg);
  const auto init = std::find(notes.begin(), notes.end(), "init 132");
  ASSERT_NE(init, notes.end());
  ASSERT_GE(notes.end() - init, 3);
  EXPECT_EQ(init[1], "shown 132") << "told of its showing once it is on the screen";
  EXPECT_EQ(std::count(notes.begin(), notes.end(), "shown 132"), 1);
  const std::string first = lastPlayed(notes);
  EXPECT_EQ(init[2], "play Audio/" + first + ".QebA") << "the first name plays once the dialog is seen";
  expectListenQuestion(dlg);
  std::set<std::string> offered;
  for (int id : kPracticeChoices) offered.insert(wholeText(desktop, dlg, id));
  EXPECT_EQ(offered.size(), kPracticeNames.size());
  EXPECT_TRUE(offered.count(first));
  expectTidy(window);
  keepPicture(window, "practice-listen");
  activate(dlg);
  expectTabWalk(dlg, {kDrillPopup, kNewPerDayField, kPracticeChoices[0], kPracticeChoices[1], kPracticeChoices[2], kPracticeChoices[3], kReplayButton,
                      kSlowReplayButton, kIdCancel, kDrillPopup},
                "a question");

  // A right pick: the clicked choice goes, the focus stays in the dialog.
  pickWithSpace(desktop, dlg, first, true);
  EXPECT_EQ(labelText(dlg, kPracticeResult).toStdString(), "Right: " + first + ".");
  for (int id : kPracticeChoices) EXPECT_FALSE(shown(dlg, id)) << id;
  for (int id : {kReplayButton, kSlowReplayButton, kNextButton}) EXPECT_TRUE(shown(dlg, id)) << id;
  EXPECT_EQ(QApplication::focusWidget(), window) << "the focus left with the choice";
  const LibraryName* entry = findName(kPracticeNames, first);
  ASSERT_NE(entry, nullptr);
  const QString saying = QString::fromStdString(entry->respelling + "   /" + entry->ipa + "/");
  EXPECT_EQ(labelText(dlg, kPracticeSaying), saying);
  expectFaceHasLetters(widgetOf(dlg, kPracticeSaying), saying);
  expectTidy(window);
  keepPicture(window, "practice-listen-answered");

  // Enter is the hidden default: the next question, its name played.
  const size_t before = notes.size();
  QTest::keyClick(window, Qt::Key_Return);
  expectListenQuestion(dlg);
  const std::string second = lastPlayed(notes, before);
  EXPECT_FALSE(second.empty()) << "the next name was not played";

  // A wrong pick plays the right name again; Tab goes on from the choice.
  const size_t beforeWrong = notes.size();
  const std::string picked = pickWithSpace(desktop, dlg, second, false);
  EXPECT_NE(picked, second);
  EXPECT_EQ(labelText(dlg, kPracticeResult).toStdString(), "It was " + second + ".");
  EXPECT_EQ(lastPlayed(notes, beforeWrong), second);
  QTest::keyClick(window, Qt::Key_Tab);
  EXPECT_TRUE(widgetOf(dlg, kReplayButton)->hasFocus());
  expectTabWalk(dlg, {kDrillPopup, kNewPerDayField, kReplayButton, kSlowReplayButton, kNextButton, kIdCancel,
                      kDrillPopup},
                "answered");
}

// The Say drill: the name asked, heard on request, graded.
void practiseSaying(DesktopProgram& program, WindowHandle dlg) {
  DesktopPlatform& desktop = program.desktop;
  const std::vector<std::string>& notes = program.watched.notes;
  QWidget* window = DesktopPlatform::dialogWidget(dlg);
  static_cast<QComboBox*>(widgetOf(dlg, kDrillPopup))->setCurrentIndex(1);
  const QString prompt = labelText(dlg, kPracticePrompt);
  ASSERT_TRUE(prompt.startsWith(QStringLiteral("Say it aloud: "))) << prompt.toStdString();
  const std::string asked = prompt.mid(14).toStdString();
  for (int id : {kHearItButton, kPracticeGrades[0], kPracticeGrades[1], kPracticeGrades[2], kPracticeGrades[3]}) EXPECT_TRUE(shown(dlg, id)) << id;
  for (int id : {kPracticeChoices[0], kReplayButton, kSlowReplayButton, kNextButton}) EXPECT_FALSE(shown(dlg, id)) << id;
  expectTabWalk(dlg, {kDrillPopup, kNewPerDayField, kHearItButton, kPracticeGrades[0], kPracticeGrades[1], kPracticeGrades[2], kPracticeGrades[3],
                      kIdCancel, kDrillPopup},
                "say");
  const size_t before = notes.size();
  static_cast<QPushButton*>(widgetOf(dlg, kHearItButton))->click();
  EXPECT_EQ(lastPlayed(notes, before), asked);
  const LibraryName* entry = findName(kPracticeNames, asked);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(labelText(dlg, kPracticeSaying).toStdString(), entry->respelling + "   /" + entry->ipa + "/");
  expectTidy(window);
  keepPicture(window, "practice-say");
  static_cast<QPushButton*>(widgetOf(dlg, kPracticeGrades[2]))->click();
  EXPECT_NE(labelText(dlg, kPracticePrompt), prompt) << "a grade moves on";
  EXPECT_TRUE(labelText(dlg, kPracticeSaying).isEmpty());
  (void)desktop;
}

TEST_F(PracticeLayoutTest, OpenedFromTheLearnersDialogItHoldsItsControlsWholeAndTakesPicksAndGrades) {
  DesktopProgram program(kPracticeNames);
  program.run([&program](WindowHandle learner) {
    const std::vector<std::string>& notes = program.watched.notes;
    program.when(
        [&notes] {
          return shownDialog(kPracticeDialogID) != nullptr &&
                 std::find(notes.begin(), notes.end(), "shown 132") != notes.end() && !lastPlayed(notes).empty();
        },
        [&program] {
          const WindowHandle dlg = shownDialog(kPracticeDialogID);
          practiseListening(program, dlg);
          practiseSaying(program, dlg);
          static_cast<QPushButton*>(widgetOf(dlg, kIdCancel))->click();
        });
    static_cast<QPushButton*>(widgetOf(learner, kPracticeButton))->click();
  });
  // Every answer was kept where the program keeps its data.
  bool kept = false;
  for (const auto& entry : std::filesystem::directory_iterator(program.library.dataFolder()))
    kept = kept || (entry.path().filename().string().rfind("progress-", 0) == 0 && entry.file_size() > 0);
  EXPECT_TRUE(kept);
}

// A choice shows a name whole in the dialog's face where it has the
// letters, in one that has them otherwise, cut with an ellipsis only where
// the button is too narrow (whole in the tooltip and for assistive tools);
// '&' is a letter. Program text puts the dialog's face back.
TEST_F(PracticeDialogTest, AChoiceButtonShowsItsNameInAFaceThatHasItsLetters) {
  runDialog(desktop, kPracticeDialogID, [this](WindowHandle dlg) {
    auto* button = static_cast<QPushButton*>(widgetOf(dlg, kChoiceButton1));
    const QFont dialogFont = DesktopPlatform::dialogWidget(dlg)->font();
    desktop.showItem(dlg, kChoiceButton1, true);
    struct Case {
      const char* utf8;
      const char* shown;  // null: the text itself
      bool dialogFace;
      bool whole;
    } cases[] = {
        {"R\u00e9aumur", nullptr, true, true},
        {"Ko\u0159olev \u041a\u043e\u0440\u043e\u043b\u0451\u0432", nullptr, false, true},
        {"Mason & Dixon", "Mason && Dixon", true, true},
        {"Montes Caucasus Montes Apenninus Montes Haemus", nullptr, true, false},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.utf8);
      const QString text = QString::fromUtf8(c.utf8);
      desktop.setItemUnicodeText(dlg, kChoiceButton1, c.utf8);
      EXPECT_EQ(button->font() == dialogFont, c.dialogFace);
      if (!c.dialogFace) expectFaceHasLetters(button, text);
      if (c.dialogFace) {
        EXPECT_EQ(wholeText(desktop, dlg, kChoiceButton1), c.utf8);
      }
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
      ASSERT_NE(accessible, nullptr);
      EXPECT_EQ(accessible->text(QAccessible::Name), text);
      if (c.whole) {
        EXPECT_EQ(button->text(), QString::fromUtf8(c.shown != nullptr ? c.shown : c.utf8));
        EXPECT_TRUE(button->toolTip().isEmpty());
      } else {
        EXPECT_TRUE(button->text().endsWith(QChar(0x2026))) << button->text().toStdString();
        EXPECT_EQ(button->toolTip(), text);
      }
      expectTidy(DesktopPlatform::dialogWidget(dlg));
    }
    desktop.setItemText(dlg, kChoiceButton1, "Kepler");
    EXPECT_EQ(button->text(), QStringLiteral("Kepler"));
    EXPECT_EQ(button->font(), dialogFont);
    EXPECT_TRUE(button->toolTip().isEmpty());
  });
}

// A button hidden while it has the focus leaves the focus on the dialog:
// Enter is the dialog's default (the hidden "ok"), Tab and Shift+Tab go on
// from the hidden button's place to the controls shown now.
TEST_F(PracticeDialogTest, AFocusedButtonHiddenLeavesEnterToTheDefaultAndTabToItsPlace) {
  struct Case {
    Qt::Key key;
    int focused;  // afterwards; 0: none (a command instead)
    Command command;
  } cases[] = {
      {Qt::Key_Return, 0, {kIdOk, kButtonClicked}},
      {Qt::Key_Tab, kChoiceButton1 + 3, {}},
      {Qt::Key_Backtab, kChoiceButton1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    runDialog(desktop, kPracticeDialogID, [this, &c](WindowHandle dlg) {
      for (int id : kPracticeChoices) desktop.showItem(dlg, id, true);
      activate(dlg);
      widgetOf(dlg, kChoiceButton1 + 1)->setFocus(Qt::TabFocusReason);
      desktop.showItem(dlg, kChoiceButton1 + 1, false);
      desktop.showItem(dlg, kChoiceButton1 + 2, false);
      QWidget* window = DesktopPlatform::dialogWidget(dlg);
      EXPECT_EQ(QApplication::focusWidget(), window);
      gCommands.clear();
      QTest::keyClick(window, c.key);
      if (c.focused != 0) {
        EXPECT_TRUE(widgetOf(dlg, c.focused)->hasFocus());
        EXPECT_TRUE(gCommands.empty());
      } else {
        EXPECT_EQ(gCommands, std::vector<Command>{c.command});
      }
    });
  }
}

}  // namespace

}  // namespace parlomat
