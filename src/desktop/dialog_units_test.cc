#include "desktop/dialog_units.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include "desktop_test_support.h"

namespace parlomat {

namespace {

TEST(DialogUnits, ConvertWithTheBaseUnitsRoundingToNearest) {
  struct Case {
    DialogBaseUnits base;
    int units, x, y;
  } cases[] = {
      {{6, 13}, 4, 6, 7},       // 4 * 13 / 8 = 6.5: halves go up
      {{6, 13}, 256, 384, 416},
      {{6, 13}, 285, 428, 463},  // 427.5 and 463.1
      {{6, 13}, 7, 11, 11},      // 10.5 and 11.4
      {{7, 16}, 15, 26, 30},     // 26.25
      {{6, 13}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dialogUnitsToPixelsX(c.units, c.base), c.x) << c.units;
    EXPECT_EQ(dialogUnitsToPixelsY(c.units, c.base), c.y) << c.units;
  }
  EXPECT_EQ(dialogUnitsToPixels(7, 35, 182, 95, {6, 13}), QRect(11, 57, 273, 154));
}

// What dialog units mean, whatever the font: four across make an average
// letter, eight down the font's height; bigger fonts give bigger units.
TEST(DialogUnits, FourAcrossAreALetterAndEightDownTheFontsHeight) {
  testApplication();
  const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  DialogBaseUnits previous{0, 0};
  for (int points : {8, 12, 16}) {
    const QFont font = dialogFont(points);
    const DialogBaseUnits units = dialogBaseUnits(font);
    const QFontMetrics metrics(font);
    // 52 letters are 208 units across, give or take a pixel a letter.
    EXPECT_NEAR(dialogUnitsToPixelsX(4 * 52, units), metrics.horizontalAdvance(letters), 52) << points;
    EXPECT_NEAR(dialogUnitsToPixelsY(8, units), metrics.height(), 1) << points;
    EXPECT_GT(units.x, previous.x) << points;
    EXPECT_GT(units.y, previous.y) << points;
    previous = units;
  }
}

TEST(DialogUnits, TheStandInFontHasTheBaseUnitsTheTemplatesWereDrawnFor) {
  testApplication();
  const QFont font = dialogFont(8);
  EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("DejaVu Sans Condensed"));
  EXPECT_EQ(QFontInfo(font).pointSize(), 8);
  const DialogBaseUnits units = dialogBaseUnits(font);
  EXPECT_EQ(units.x, 6);
  EXPECT_EQ(units.y, 13);
}

}  // namespace

}  // namespace parlomat
