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

TEST(DialogUnits, BaseUnitsComeFromTheFontsLettersAndHeight) {
  testApplication();
  const QFont font = dialogFont(8);
  const DialogBaseUnits units = dialogBaseUnits(font);
  const QFontMetrics metrics(font);
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  EXPECT_EQ(units.x, (letters / 26 + 1) / 2);
  EXPECT_EQ(units.y, metrics.height());
  // A bigger font gives bigger units.
  const DialogBaseUnits big = dialogBaseUnits(dialogFont(16));
  EXPECT_GT(big.x, units.x);
  EXPECT_GT(big.y, units.y);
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
