// Two-column texts: where they split, and where the second column goes.
#include "desktop/column_text.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include "desktop/dialog_units.h"
#include "desktop_test_support.h"

namespace parlomat {

namespace {

// Each case whose run is missing, leading or trailing, like the empty text, keeps the whole text
// on the left and leaves the right empty.
TEST(ColumnText, SplitsAtTheFirstRunOfSpaces) {
  struct Case {
    const char* text;
    const char* left;
    const char* right;
  } cases[] = {
      {"Seas              (Maria)", "Seas", "(Maria)"},
      {"Crater Chain      (Catena)", "Crater Chain", "(Catena)"},
      {"Wrinkle Ridges    (Dorsa, Dorsum)", "Wrinkle Ridges", "(Dorsa, Dorsum)"},
      {"All Features", "All Features", ""},  // one space is no run
      {"Trailing   ", "Trailing   ", ""},
      {"  Leading", "  Leading", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const desktop::ColumnText parts = desktop::splitAtSpaceRun(QString::fromLatin1(c.text));
    EXPECT_EQ(parts.left.toStdString(), c.left) << c.text;
    EXPECT_EQ(parts.right.toStdString(), c.right) << c.text;
  }
}

// For "Mountain Range    (Montes)", the run starts at 14, so the left part is "Mountain Range". It
// is the widest left part among the texts that have a second part.
TEST(ColumnText, TheSecondColumnClearsEveryFirstPart) {
  testApplication();
  const QFontMetrics metrics(dialogFont(8));
  const QStringList texts{"All Features", "Seas              (Maria)",
                          "Mountain Range    (Montes)", "Bays              (Sinus)"};
  const int column = desktop::secondColumn(texts, metrics);
  // "All Features" has no run, so it is never measured, whatever its width; the column is the
  // widest counted left part plus two spaces.
  EXPECT_EQ(column, metrics.horizontalAdvance("Mountain Range") + metrics.horizontalAdvance("  "));
  // A text without a second part sets no column.
  EXPECT_EQ(desktop::secondColumn({"All Features"}, metrics), metrics.horizontalAdvance("  "));
}

}  // namespace

}  // namespace parlomat
