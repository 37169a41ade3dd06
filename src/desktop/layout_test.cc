// The dialogs' layout at the screen's scale (QT_SCALE_FACTOR; the test
// command runs this at 1, 1.5 and 2): no two visible controls overlap, each
// lies wholly inside its dialog, nothing is cut, the name list scrolled to
// its middle shows whole rows, the logo fills its strip and, with the strip
// taken away, nothing stands flush on the dialog's edge; the dialogs open
// where they belong; the learner's dialog likewise with its map panel shown
// and hidden, and a picture the program draws shows each of its pixels on
// one of the screen's. With PARLOMAT_ARTIFACTS set, screenshots of the
// dialogs (the main ones with and without their logo and map) and a
// message box go to that folder, named after the scale.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <iterator>

#include "desktop/name_list_box.h"
#include "desktop_test_support.h"
#include "layout_checks.h"
#include "learner_dialog_support.h"
#include "logic/resources/control_ids.h"
#include "long_name_list.h"
#include "test_pictures.h"

namespace parlomat {

namespace {

using LayoutTest = DesktopTest;

// The program's logo strip, in its pixels.
constexpr int kLogoStrip = 166;

TEST_F(LayoutTest, TheMainDialogHoldsItsControlsWhole) {
  runDialog(desktop, kMainDialogID, [this](WindowHandle dlg) {
    QWidget* window = DesktopPlatform::dialogWidget(dlg);
    auto* names = controlOf<NameListBox>(dlg, 999);
    desktop.listSetRows(dlg, 999, std::vector<std::string>(std::begin(kLongNameList), std::end(kLongNameList)));
    // Long enough to scroll, scrolled to its middle.
    const int middle = int(std::size(kLongNameList)) / 2;
    desktop.listSetSelection(dlg, 999, middle);
    names->syncView();
    names->list()->scrollTo(names->list()->model()->index(middle, 0), QAbstractItemView::PositionAtCenter);
    EXPECT_GT(names->list()->verticalScrollBar()->value(), 0);
    EXPECT_LT(names->list()->verticalScrollBar()->value(), names->list()->verticalScrollBar()->maximum());
    desktop.setItemText(dlg, 1138, "2057");
    expectTidy(window);
    // Neither dragged nor maximized larger than the program made it.
    EXPECT_EQ(window->minimumSize(), window->size());
    EXPECT_EQ(window->maximumSize(), window->size());
    // Whole rows only, so the list's border stays clear of the count below.
    const int viewport = names->list()->viewport()->height();
    EXPECT_EQ(viewport % names->rowHeight(), 0) << viewport << " / " << names->rowHeight();
    EXPECT_EQ(names->list()->visualRect(names->list()->model()->index(middle, 0)).height(), names->rowHeight());
    // Nothing cut.
    auto* hideLogo = controlOf<QCheckBox>(dlg, 1150);
    EXPECT_GE(hideLogo->width(), hideLogo->sizeHint().width());
    EXPECT_GE(hideLogo->height(), hideLogo->sizeHint().height());
    auto* count = controlOf<QLabel>(dlg, 1138);
    EXPECT_EQ(count->text(), QStringLiteral("2057 Names available."));
    EXPECT_GE(count->width(), count->fontMetrics().horizontalAdvance(count->text()));
    EXPECT_GE(count->height(), count->fontMetrics().height());
    char text[16];
    desktop.getItemText(dlg, 1138, text, sizeof text);
    EXPECT_STREQ(text, "2057");
    // The logo fills its strip: the dialog's width and the height the
    // program gives it, but for the margins of the template.
    QLabel* logo = nullptr;
    for (QLabel* label : window->findChildren<QLabel*>())
      if (!label->pixmap().isNull()) logo = label;
    ASSERT_NE(logo, nullptr);
    EXPECT_LE(window->width() - logo->geometry().right() - 1, 2);
    EXPECT_LE(window->height() - logo->geometry().bottom() - 1, 6);
    EXPECT_GE(window->height() - logo->y(), kLogoStrip);
    // The filter's entries keep their spaces; only the drawing aligns them.
    desktop.listSetRows(dlg, 1006, {"All Features", "Seas              (Maria)", "Mountain Range    (Montes)"});
    desktop.listSetSelection(dlg, 1006, 1);
    char entry[64];
    desktop.getItemText(dlg, 1006, entry, sizeof entry);
    EXPECT_STREQ(entry, "Seas              (Maria)");
    keepPicture(window, "main-dialog");
    auto* filter = controlOf<QComboBox>(dlg, 1006);
    filter->showPopup();
    keepPicture(filter->view(), "filter-list");
    filter->hidePopup();

    // As the program hides the logo: the dialog loses the strip, and the
    // lowest control keeps some room below it.
    const WindowRect frame = desktop.getWindowRect(dlg);
    desktop.sizeWindow(dlg, frame.right - frame.left, frame.bottom - frame.top - kLogoStrip);
    expectTidy(window, logo);
    EXPECT_GE(window->height() - hideLogo->geometry().bottom() - 1, 2) << "\"Hide Logo\" flush on the edge";
    EXPECT_LE(window->height(), logo->y() + 1) << "a strip of the logo left";
    EXPECT_EQ(window->maximumSize(), window->size());
    keepPicture(window, "main-dialog-without-logo");
  });
}

// Without an owner a dialog opens centred on the screen; on a screen too
// small for it, its top-left corner (and so its title bar) stays on it.
TEST_F(LayoutTest, TheMainDialogOpensCentredOnTheScreen) {
  runDialog(desktop, kMainDialogID, [](WindowHandle dlg) {
    QWidget* window = DesktopPlatform::dialogWidget(dlg);
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    for (auto [start, length, areaStart, areaLength] :
         {std::array{frame.x(), frame.width(), area.x(), area.width()},
          std::array{frame.y(), frame.height(), area.y(), area.height()}}) {
      if (length > areaLength) {
        EXPECT_EQ(start, areaStart);
      } else {
        EXPECT_GE(start, areaStart);
        EXPECT_LE(start + length, areaStart + areaLength);
        EXPECT_NEAR(start + length / 2, areaStart + areaLength / 2, 2);
      }
    }
  });
}

// The program fills the list while the dialog is set up, before it shows,
// and may wait there for a sound with the events going on: the rows laid out
// then must already have the height the list's height was cut to.
TEST_F(LayoutTest, RowsFilledBeforeTheDialogShowsAreTheRowsItWasCutTo) {
  static DesktopPlatform* gDesktop = nullptr;
  gDesktop = &desktop;
  testApplication();
  auto proc = [](WindowHandle dlg, unsigned messg, uintptr_t, intptr_t) -> int {
    if (messg != kMsgInitDialog) return 1;
    gDesktop->listSetRows(dlg, 999, {"Abbe", "Abel", "Copernicus", "Mare Imbrium", "Plato", "Tycho"});
    QCoreApplication::processEvents();
    auto* names = controlOf<NameListBox>(dlg, 999);
    EXPECT_EQ(names->list()->sizeHintForRow(0), names->rowHeight());
    QTimer::singleShot(0, [dlg] {
      auto* shown = controlOf<NameListBox>(dlg, 999);
      const int row = shown->list()->visualRect(shown->list()->model()->index(0, 0)).height();
      EXPECT_EQ(row, shown->rowHeight());
      EXPECT_EQ(shown->list()->viewport()->height() % row, 0) << shown->list()->viewport()->height() << " / " << row;
      gDesktop->endDialog(dlg, 0);
    });
    return 1;
  };
  desktop.runModalDialog(kMainDialogID, nullptr, proc, 0);
}

TEST_F(LayoutTest, TheOptionsDialogOpensCentredOverTheMainDialogAndABoxOverIt) {
  static DesktopPlatform* gDesktop = nullptr;
  gDesktop = &desktop;
  runDialog(desktop, kMainDialogID, [](WindowHandle main) {
    static QRect mainFrame;
    mainFrame = DesktopPlatform::dialogWidget(main)->frameGeometry();
    auto proc = [](WindowHandle dlg, unsigned messg, uintptr_t, intptr_t) -> int {
      if (messg != kMsgInitDialog) return 1;
      QTimer::singleShot(0, [dlg] {
        QWidget* window = DesktopPlatform::dialogWidget(dlg);
        for (int item : {1141, 1153, 1154}) gDesktop->setItemText(dlg, item, "7.5");
        expectTidy(window);
        const QPoint off = window->frameGeometry().center() - mainFrame.center();
        EXPECT_LE(off.manhattanLength(), 2) << off.x() << "," << off.y();
        keepPicture(window, "options-dialog");
        // A message box opens over the dialog the user is in.
        QTimer::singleShot(0, [window] {
          auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
          ASSERT_NE(box, nullptr);
          const QPoint boxOff = box->frameGeometry().center() - window->frameGeometry().center();
          EXPECT_LE(boxOff.manhattanLength(), 2) << boxOff.x() << "," << boxOff.y();
          expectTidy(box);
          keepPicture(box, "message-box");
          box->accept();
        });
        gDesktop->messageBox("Invalid number used", "Value was reset to an allowed value.");
        gDesktop->endDialog(dlg, 0);
      });
      return 1;
    };
    gDesktop->runModalDialog(kOptionsDialogID, main, proc, 0);
  });
}

// The scale the test runs at, from the environment as the test command sets it.
double screenScale() {
  const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
  return factor.isEmpty() ? 1.0 : factor.toDouble();
}

// The picture's area is known from the start (the program draws before the
// dialog shows), and what is drawn for it shows pixel for pixel: any
// resampling changes a one-pixel stripe.
TEST_F(LayoutTest, APictureTheProgramDrawsShowsEachPixelOnOneOfTheScreens) {
  static DesktopPlatform* gDesktop = nullptr;
  static PictureArea atStart;
  gDesktop = &desktop;
  testApplication();
  auto proc = [](WindowHandle dlg, unsigned messg, uintptr_t, intptr_t) -> int {
    if (messg != kMsgInitDialog) return 1;
    atStart = gDesktop->pictureArea(dlg, kMapPicture);
    QTimer::singleShot(0, [dlg] {
      QWidget* window = DesktopPlatform::dialogWidget(dlg);
      (void)QTest::qWaitForWindowExposed(window);
      showMapPanel(*gDesktop, dlg, true);
      const PictureArea area = gDesktop->pictureArea(dlg, kMapPicture);
      EXPECT_EQ(area.width, atStart.width);
      EXPECT_EQ(area.height, atStart.height);
      EXPECT_EQ(area.scale, atStart.scale);
      // The template's area at base units 6 x 13, at the screen's scale.
      EXPECT_EQ(area.width, 225);
      EXPECT_EQ(area.height, 224);
      EXPECT_DOUBLE_EQ(area.scale, screenScale());
      EXPECT_EQ(gDesktop->pictureArea(dlg, kSayButton).width, 0) << "a button is no picture";

      auto* map = controlOf<QLabel>(dlg, kMapPicture);
      ASSERT_NE(map, nullptr);
      const Picture picture = stripedPicture(area, "Copernicus on the near side, north up");
      gDesktop->setItemPicture(dlg, kMapPicture, picture);
      const QImage shown = map->grab().toImage();
      ASSERT_GE(shown.width(), picture.width);
      ASSERT_GE(shown.height(), picture.height);
      int wrong = 0;
      QString first;
      for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
          const uint32_t given = picture.pixels[size_t(y) * size_t(picture.width) + size_t(x)];
          const uint32_t seen = shown.pixel(x, y) & 0xFFFFFFu;
          if (seen == given) continue;
          if (wrong++ == 0) first = QStringLiteral("%1,%2: %3 for %4").arg(x).arg(y).arg(seen, 6, 16).arg(given, 6, 16);
        }
      }
      EXPECT_EQ(wrong, 0) << "pixels changed, the first at " << first.toStdString();
      EXPECT_EQ(map->accessibleDescription(), QStringLiteral("Copernicus on the near side, north up"));
      keepPicture(window, "learner-dialog-striped-picture");

      // Pixels that do not fill the size given are not shown at all.
      Picture cut = picture;
      cut.pixels.pop_back();
      gDesktop->setItemPicture(dlg, kMapPicture, cut);
      EXPECT_TRUE(map->pixmap().isNull());
      gDesktop->endDialog(dlg, 0);
    });
    return 1;
  };
  desktop.runModalDialog(kLearnerDialogID, nullptr, proc, 0);
}

TEST_F(LayoutTest, TheLearnersDialogHoldsItsControlsWholeWithAndWithoutItsMap) {
  runDialog(desktop, kLearnerDialogID, [this](WindowHandle dlg) {
    QWidget* window = DesktopPlatform::dialogWidget(dlg);
    desktop.listSetRows(dlg, kNameList, std::vector<std::string>(std::begin(kLongNameList), std::end(kLongNameList)));
    desktop.listSetSelection(dlg, kNameList, int(std::size(kLongNameList)) / 2);
    desktop.setItemText(dlg, kNameCountText, "2057");
    desktop.listSetRows(dlg, kMapViewPopup, {"As seen with the eye", "Inverted (reflector)", "Mirrored (star diagonal)"});
    desktop.listSetSelection(dlg, kMapViewPopup, 2);
    desktop.setItemText(dlg, kMapCaption, "Copernicus: near side, south up, mirrored");
    QLabel* logo = nullptr;
    for (QLabel* label : window->findChildren<QLabel*>())
      if (label->text().isEmpty() && !label->pixmap().isNull() && label != controlOf<QLabel>(dlg, kMapPicture)) logo = label;
    ASSERT_NE(logo, nullptr);
    auto* line = controlOf<QLabel>(dlg, kPronunciationLine);
    const int templateRight = window->width();
    struct Line {
      const char* utf8;
      const char* name;
    } lines[] = {
        {"koh-PUR-nih-kus   /k\u0259\u028a\u02c8p\u025c\u02d0n\u026ak\u0259s/", "copernicus"},
        {"MAIR trang-kwil-ih-TAY-tis   /\u02c8m\u0251\u02d0re\u026a tr\u00e6\u014bkw\u026al\u026a\u02c8te\u026at\u026as/", "long-line"},
    };
    for (const Line& l : lines) {
      SCOPED_TRACE(l.name);
      desktop.setItemUnicodeText(dlg, kPronunciationLine, l.utf8);
      // Never into the panel's room, whatever the text.
      EXPECT_LE(line->geometry().right(), templateRight - line->x());
      expectTidy(window, logo);
      showMapPanel(desktop, dlg, true);
      const PictureArea area = desktop.pictureArea(dlg, kMapPicture);
      desktop.setItemPicture(dlg, kMapPicture, discPicture(area, "Copernicus on the near side, north up"));
      expectTidy(window);
      EXPECT_LE(window->width() - controlOf<QLabel>(dlg, kMapPicture)->geometry().right() - 1, 12);
      keepPicture(window, (QStringLiteral("learner-dialog-map-") + QLatin1String(l.name)).toLatin1().constData());
      showMapPanel(desktop, dlg, false);
      expectTidy(window, logo);
      EXPECT_EQ(window->width(), templateRight);
    }
    keepPicture(window, "learner-dialog");
    // The logo strip taken away, with the map and without.
    const WindowRect frame = desktop.getWindowRect(dlg);
    desktop.sizeWindow(dlg, frame.right - frame.left, frame.bottom - frame.top - kLogoStrip);
    expectTidy(window, logo);
    showMapPanel(desktop, dlg, true);
    expectTidy(window, logo);
    keepPicture(window, "learner-dialog-map-without-logo");
  });
}

}  // namespace

}  // namespace parlomat
