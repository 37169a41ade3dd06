// The learner's dialog on the desktop: built from its template, Tab over the
// controls shown at the moment, and the pronunciation line's Unicode text.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "desktop/dialog_units.h"
#include "desktop/name_list_box.h"
#include "desktop_test_support.h"
#include "learner_dialog_support.h"
#include "logic/resources/control_ids.h"
#include "scoped_env.h"

namespace parlomat {

namespace {

using LearnerDialogTest = DesktopTest;

QWidget* focusOf(WindowHandle dlg, int id) {
  QWidget* w = DesktopPlatform::controlWidget(dlg, id);
  if (id == kNameList) return static_cast<NameListBox*>(w)->entry();
  return w;
}

// Tab from the control that has the focus visits `order` and comes round;
// Shift+Tab goes back the same way.
void expectTabWalk(WindowHandle dlg, const std::vector<int>& order, const char* when) {
  SCOPED_TRACE(when);
  focusOf(dlg, order[0])->setFocus(Qt::TabFocusReason);
  for (size_t i = 1; i < order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(focusOf(dlg, order[i])->hasFocus()) << order[i];
  }
  for (size_t i = order.size() - 1; i-- > 0;) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_TRUE(focusOf(dlg, order[i])->hasFocus()) << "back to " << order[i];
  }
}

TEST_F(LearnerDialogTest, EveryControlStandsAtItsTemplatePlaceAndTheMapPanelStartsHidden) {
  runDialog(desktop, kLearnerDialogID, [](WindowHandle dlg) {
    const DialogTemplate& source = *findDialogTemplate(kLearnerDialogID);
    const DialogBaseUnits units{6, 13};
    for (int id : {kPronunciationLine, kShowMapBox, kSlowBox, kPracticeButton, kMapPicture, kMapViewPopup, kMapCaption}) {
      SCOPED_TRACE(id);
      const ControlTemplate& c = *findControlTemplate(source, id);
      QWidget* widget = DesktopPlatform::controlWidget(dlg, id);
      ASSERT_NE(widget, nullptr);
      const QRect area = dialogUnitsToPixels(c.x, c.y, c.width, c.height, units);
      // Check boxes grow where their box or text would be cut.
      if (qobject_cast<QCheckBox*>(widget) != nullptr)
        EXPECT_TRUE(widget->geometry().contains(area));
      else
        EXPECT_EQ(widget->pos(), area.topLeft());
      EXPECT_EQ(widget->isVisible(), hasStyle(c.style, kWsVisible));
    }
    // The map is a picture the program fills, not a second logo.
    auto* map = controlOf<QLabel>(dlg, kMapPicture);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->pixmap().isNull());
    EXPECT_EQ(map->size(), QSize(225, 224));
    EXPECT_NE(controlOf<QCheckBox>(dlg, kShowMapBox), nullptr);
    EXPECT_NE(controlOf<QComboBox>(dlg, kMapViewPopup), nullptr);
  });
}

// Hidden controls take no Tab stop; shown by the program, they take their
// place in reading order (the view choice after Exit on its line).
TEST_F(LearnerDialogTest, TabPassesHiddenControlsAndReachesThemOnceShown) {
  runDialog(desktop, kLearnerDialogID, [this](WindowHandle dlg) {
    activate(dlg);
    EXPECT_TRUE(focusOf(dlg, kNameList)->hasFocus());
    const std::vector<int> withoutMap = {kNameList, kSayButton, kSayNextButton, kSayManyButton, kPracticeButton,
                                         kOptionsButton, kShowMapBox, kSlowBox, kIdCancel, kHideLogoBox,
                                         kFilterPopup, kNameList};
    expectTabWalk(dlg, withoutMap, "map hidden");
    showMapPanel(desktop, dlg, true);
    expectTabWalk(dlg, {kNameList, kSayButton, kSayNextButton, kSayManyButton, kPracticeButton, kOptionsButton,
                        kShowMapBox, kSlowBox, kIdCancel, kMapViewPopup, kHideLogoBox, kFilterPopup, kNameList},
                  "map shown");
    // Hiding the control that has the focus moves the focus on; it is
    // passed from then on.
    focusOf(dlg, kSlowBox)->setFocus(Qt::TabFocusReason);
    desktop.showItem(dlg, kSlowBox, false);
    EXPECT_FALSE(focusOf(dlg, kSlowBox)->hasFocus());
    expectTabWalk(dlg, {kNameList, kSayButton, kSayNextButton, kSayManyButton, kPracticeButton, kOptionsButton,
                        kShowMapBox, kIdCancel, kMapViewPopup, kHideLogoBox, kFilterPopup, kNameList},
                  "Slow hidden");
    desktop.showItem(dlg, kSlowBox, true);
    showMapPanel(desktop, dlg, false);
    expectTabWalk(dlg, withoutMap, "map hidden again");
  });
}

// The IPA reaches the label whole, in a face that has each of its letters;
// a line too long for the dialog is shortened on screen only, its whole
// text kept for assistive tools and the tooltip. Program text puts the
// dialog's own font back.
TEST_F(LearnerDialogTest, TheIpaReachesTheLabelWholeInAFaceThatHasItsLetters) {
  runDialog(desktop, kLearnerDialogID, [this](WindowHandle dlg) {
    QWidget* window = DesktopPlatform::dialogWidget(dlg);
    auto* line = controlOf<QLabel>(dlg, kPronunciationLine);
    ASSERT_NE(line, nullptr);
    struct Case {
      const char* utf8;
      bool shownWhole;
    } cases[] = {
        {"koh-PUR-nih-kus   /k\u0259\u028a\u02c8p\u025c\u02d0n\u026ak\u0259s/", true},
        {"TY-koh   /\u02c8ta\u026ak\u0259\u028a/", true},
        {"MAIR trang-kwil-ih-TAY-tis ser-uh-NIH-tay-tis   /\u02c8m\u0251\u02d0re\u026a tr\u00e6\u014bkw\u026al\u026a\u02c8te\u026at\u026as"
         " s\u025b\u0279\u025b\u02c8n\u026at\u0251\u02d0t\u026as/ (Mare Tranquillitatis Serenitatis)",
         false},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.utf8);
      const QString text = QString::fromUtf8(c.utf8);
      desktop.setItemUnicodeText(dlg, kPronunciationLine, c.utf8);
      const QFontInfo face(line->font());
      EXPECT_TRUE(face.family().startsWith(QStringLiteral("DejaVu Sans"))) << face.family().toStdString();
      const QFontMetrics metrics(line->font());
      for (char32_t letter : text.toUcs4())
        EXPECT_TRUE(metrics.inFontUcs4(letter)) << "no glyph for U+" << std::hex << unsigned(letter);
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(line);
      ASSERT_NE(accessible, nullptr);
      EXPECT_EQ(accessible->text(QAccessible::Name), text);
      if (c.shownWhole) {
        EXPECT_EQ(line->text(), text);
        EXPECT_GE(line->width(), metrics.horizontalAdvance(text));
      } else {
        EXPECT_NE(line->text(), text);
        EXPECT_EQ(line->toolTip(), text);
        EXPECT_TRUE(text.startsWith(line->text().chopped(1))) << line->text().toStdString();
      }
      // Within the dialog's margin: the map's panel starts beyond it.
      EXPECT_LE(line->geometry().right() + 1, window->width() - line->x());
    }
    desktop.setItemText(dlg, kPronunciationLine, "koh-PUR-nih-kus");
    EXPECT_EQ(line->text(), QStringLiteral("koh-PUR-nih-kus"));
    EXPECT_EQ(line->font(), window->font());
    EXPECT_TRUE(line->toolTip().isEmpty());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name), QStringLiteral("koh-PUR-nih-kus"));
    // A picture has no text to take.
    desktop.setItemUnicodeText(dlg, kMapPicture, "/k\u0259\u028a/");
    EXPECT_TRUE(controlOf<QLabel>(dlg, kMapPicture)->text().isEmpty());
  });
}

// Where the user's days begin: the zone the environment names at the time
// of asking, daylight saving or not.
TEST_F(LearnerDialogTest, TheOffsetFromUtcIsTheZonesNow) {
  ScopedEnv zone("TZ");
  const struct {
    const char* tz;
    int32_t seconds;
  } cases[] = {{"UTC0", 0}, {"IST-5:30", 19800}, {"EST5", -18000}, {"NZST-12", 43200}, {"NPT-5:45", 20700}};
  for (const auto& c : cases) {
    zone.set(c.tz);
    EXPECT_EQ(desktop.utcOffset(), c.seconds) << c.tz;
  }
  // A zone with daylight saving all year round: summer time from 1 January.
  zone.set("XST3XDT,0/0,J365/25");
  EXPECT_EQ(desktop.utcOffset(), -2 * 3600);
}

TEST_F(LearnerDialogTest, TheClockIsTheSystemsAndTheSeedDiffersAtEachStart) {
  const int64_t before = QDateTime::currentSecsSinceEpoch();
  const int64_t now = desktop.currentTime();
  EXPECT_GE(now, before);
  EXPECT_LE(now, QDateTime::currentSecsSinceEpoch());
  DesktopPlatform other;
  EXPECT_NE(desktop.randomSeed(), other.randomSeed());
}

}  // namespace

}  // namespace parlomat
