// The real program's learner's dialog on the desktop, a name chosen from its
// list with the map on: the pronunciation line shows the name's saying, and
// the map's pixels on the screen are those the map's own drawing makes for
// the name's place, in each view, near side and far; at the screen's scale
// (the test command runs this at 1, 1.5 and 2), with screenshots.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chosen_map.h"
#include "desktop/name_list_box.h"
#include "desktop/qt_text.h"
#include "desktop_program.h"
#include "layout_checks.h"
#include "logic/resources/control_ids.h"
#include "logic/text/text_1252.h"

namespace parlomat {

namespace {

using LearnerMapLayoutTest = DesktopTest;

// Clicks the list's row that shows `name`, as the user does.
void clickName(WindowHandle dlg, const std::string& name) {
  auto* box = controlOf<NameListBox>(dlg, kNameList);
  ASSERT_NE(box, nullptr);
  box->syncView();
  for (int row = 0; row < box->count(); ++row) {
    if (*box->rowText(row) != name) continue;
    QListView* list = box->list();
    list->scrollTo(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
    return;
  }
  ADD_FAILURE() << name << " is not listed";
}

// The map's pixels as the screen shows them, 0xRRGGBB, rows from the top.
std::vector<uint32_t> shownPixels(QLabel* map, int width, int height) {
  const QImage shown = map->grab().toImage();
  std::vector<uint32_t> pixels;
  if (shown.width() < width || shown.height() < height) return pixels;
  pixels.reserve(size_t(width) * size_t(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(shown.pixel(x, y) & 0xFFFFFFu);
  return pixels;
}

TEST_F(LearnerMapLayoutTest, AChosenNameShowsItsSayingAndTheMapDrawnForItsPlaceInEveryView) {
  DesktopProgram program(kMapNames);
  program.run([&program](WindowHandle dlg) {
    const std::vector<std::string>& notes = program.watched.notes;
    // The program draws the map once it is told the dialog is seen.
    ASSERT_TRUE(QTest::qWaitFor([&notes] { return std::count(notes.begin(), notes.end(), "shown 131") == 1; }));
    QWidget* window = DesktopPlatform::dialogWidget(dlg);
    auto* mapBox = controlOf<QCheckBox>(dlg, kShowMapBox);
    auto* views = controlOf<QComboBox>(dlg, kMapViewPopup);
    auto* map = controlOf<QLabel>(dlg, kMapPicture);
    auto* line = controlOf<QLabel>(dlg, kPronunciationLine);
    ASSERT_TRUE(mapBox != nullptr && views != nullptr && map != nullptr && line != nullptr);
    ASSERT_FALSE(mapBox->isChecked()) << "a new learner starts without the map";
    mapBox->click();
    ASSERT_TRUE(map->isVisible());
    const PictureArea area = program.desktop.pictureArea(dlg, kMapPicture);
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    EXPECT_DOUBLE_EQ(area.scale, factor.isEmpty() ? 1.0 : factor.toDouble());

    for (int v = 0; v < int(std::size(kMapViews)); ++v) {
      views->setCurrentIndex(v);
      for (const LibraryName& name : kMapNames) {
        SCOPED_TRACE(name.name + " in view " + std::to_string(v + 1));
        clickName(dlg, name.name);
        EXPECT_EQ(line->text().toStdString(), name.respelling + "   /" + name.ipa + "/");
        const ChosenMap expected = chosenMap(area, kMapViews[v], name);
        ASSERT_GT(expected.image.width, 0);
        char caption[256];
        program.desktop.getItemText(dlg, kMapCaption, caption, sizeof caption);
        EXPECT_EQ(std::string(caption), expected.caption);
        // Read out as its caption says it.
        EXPECT_EQ(map->accessibleDescription(), qtFromProgramText(expected.caption));
        const std::vector<uint32_t> shown = shownPixels(map, expected.image.width, expected.image.height);
        expectShownAsChosen(expected, shown, name);
        expectTidy(window);
        if (v == 0 || name.name == "Copernicus") {
          keepPicture(window, shotName(name, v).c_str());
        }
      }
    }
    mapBox->click();
    EXPECT_FALSE(map->isVisible());
  });
}

}  // namespace

}  // namespace parlomat
