/*
 * Turns template sizes in dialog units into pixels for a chosen font. dialogFont picks the face
 * and size, dialogBaseUnits measures its average letter width and height, and the conversions
 * scale units by those measures with rounding to the nearest pixel.
 */
#include "desktop/dialog_units.h"

#include <QFontMetrics>
#include <QStringList>

namespace parlomat {

namespace {
// a * b / c rounded to the nearest, halves away from zero.
int mulDiv(int a, int b, int c) {
  const long long product = (long long)a * b;
  const long long half = c / 2;
  // mulDiv(285, 6, 4): 1710 plus half of 4 is 1712, divided by 4 gives 428; for a negative product
  // the half is subtracted, so -6 / 4 gives -2.
  return int(product >= 0 ? (product + half) / c : (product - half) / c);
}
}  // namespace

QFont dialogFont(int pointSize) {
  QFont font;
  font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  // A point size of zero or below falls back to 8.
  font.setPointSize(pointSize > 0 ? pointSize : 8);
  return font;
}

DialogBaseUnits dialogBaseUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const int letters =
      metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // Halving after adding one rounds the average width: 312 pixels for 52 letters gives 312 / 26 =
  // 12, then (12 + 1) / 2 = 6.
  return {(letters / 26 + 1) / 2, metrics.height()};
}

// With base {6, 13}, 7 units give 10.5 rounded to 11 across and 11.4 rounded to 11 down.
int dialogUnitsToPixelsX(int units, DialogBaseUnits base) { return mulDiv(units, base.x, 4); }
int dialogUnitsToPixelsY(int units, DialogBaseUnits base) { return mulDiv(units, base.y, 8); }

QRect dialogUnitsToPixels(int x, int y, int width, int height, DialogBaseUnits base) {
  return QRect(dialogUnitsToPixelsX(x, base), dialogUnitsToPixelsY(y, base),
               dialogUnitsToPixelsX(width, base), dialogUnitsToPixelsY(height, base));
}

}  // namespace parlomat
