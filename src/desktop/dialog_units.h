// Dialog units: a horizontal unit is a quarter of the dialog font's average
// letter width, a vertical unit an eighth of its height.
#pragma once

#include <QFont>
#include <QRect>

namespace parlomat {

struct DialogBaseUnits {
  int x = 0;  // average width of A-Z and a-z, rounded
  int y = 0;  // font height
};

// The templates ask for an 8-point "MS Sans Serif", which Linux lacks. DejaVu
// Sans Condensed at 8 points (Debian's fonts-dejavu-extra) has the same base
// units, 6 x 13 pixels at 96 dpi, so the dialogs keep their proportions;
// Liberation Sans and DejaVu Sans stand in when it is missing.
QFont dialogFont(int pointSize);
DialogBaseUnits dialogBaseUnits(const QFont& font);
// Template units to pixels, rounded as the templates were designed for.
int dialogUnitsToPixelsX(int units, DialogBaseUnits base);
int dialogUnitsToPixelsY(int units, DialogBaseUnits base);
QRect dialogUnitsToPixels(int x, int y, int width, int height, DialogBaseUnits base);

}  // namespace parlomat
