// A dialog laid out at its screen's density: the system's dialog face (an
// outline font) at the template's point size and that density, dialog units
// from that font, every control placed from its template in those units, the
// name list cut to whole rows, and the logo drawn at the density.
//
// The program measures windows in the pixels of a dialog at 6 x 13 base
// units (96 DPI); each axis scales by the real base units, so sizes the
// program computes (the logo strip) land on the same control edges at any
// density.
#pragma once

#include <windows.h>

#include <vector>

#include "logic/resources/dialog_templates.h"

namespace parlomat {

struct DialogLayout {
  unsigned dpi = 96;
  int unitX = 6, unitY = 13;  // base units
  HFONT font = nullptr;
  HBITMAP logo = nullptr;
};

// The logo (the picture named in the template) and a picture the program
// draws itself (the map: a picture control with no name).
bool isLogo(const ControlTemplate& c);
bool isDrawnPicture(const ControlTemplate& c);

// The density of the monitor a window is on; a system metric at a density.
unsigned windowDpi(HWND window);
int systemMetric(int index, unsigned dpi);

// The dialog font at `dpi` and its base units, as the dialog manager
// measures them.
HFONT makeDialogFont(int pointSize, unsigned dpi);
void measureBaseUnits(HFONT font, int& unitX, int& unitY);

// Lays out `dialog`, whose children `controls` were made from `source` in
// template order, at `dpi`: font, control places, client size (the window
// keeps its top-left corner). What an earlier layout made is released.
void layOutDialog(HWND dialog, const DialogTemplate& source, const std::vector<HWND>& controls,
                  unsigned dpi, DialogLayout& layout);
void releaseLayout(DialogLayout& layout);

// A text or check box whose text does not fit the font grows (hidden ones
// too, for when the program shows them): a number (in
// front of its label) and a right-aligned box to the left, any other to the
// right. Other controls are left as they are.
void fitText(HWND dialog, const DialogTemplate& source, const std::vector<HWND>& controls, size_t index);

// A control's place in its dialog's client area.
RECT placeOf(HWND dialog, HWND control);
// Sizes a window's client area, its frame as it is.
void setClientSize(HWND window, int width, int height);

// Program pixels to screen pixels and back, per axis.
int screenPixelsX(const DialogLayout& layout, int programPixels);
int screenPixelsY(const DialogLayout& layout, int programPixels);
int programPixelsX(const DialogLayout& layout, int screenPixels);
int programPixelsY(const DialogLayout& layout, int screenPixels);

}  // namespace parlomat
