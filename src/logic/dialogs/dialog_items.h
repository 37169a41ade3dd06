// Operations on a dialog's controls, named by dialog and item id. Texts are
// Pascal strings of the program's 8-bit text.
#pragma once

#include <cstdint>

#include "logic/text/pascal_strings.h"
#include "platform/platform.h"

namespace parlomat {

// Check box state: 0 clear, 1 checked.
void setButtonState(Platform& platform, WindowHandle dlg, int16_t item, long value);
long getButtonState(Platform& platform, WindowHandle dlg, int16_t item);

// A field's text as a signed decimal number. Reading gives 0 when the text is
// not a whole number (surrounding spaces allowed) or does not fit 32 bits.
void setEditTextNum(Platform& platform, WindowHandle dlg, int16_t item, long value);
long getEditTextNum(Platform& platform, WindowHandle dlg, int16_t item);

// At most 255 characters of the field's text, as a Pascal string.
void getEditText(Platform& platform, WindowHandle dlg, int16_t item, StringPtr text);
// The field's leading number read with "%f"; 0 when it begins with none.
float getEditTextFloat(Platform& platform, WindowHandle dlg, int16_t item);
// Shows `value` printed with `format` (one float conversion, e.g. "%.1f").
void setEditTextFloat(Platform& platform, WindowHandle dlg, int16_t item, float value, const char* format);

// Popup menus are drop-down lists whose entries are numbered from 1.
// loadPopUp makes the strings `start`..`end` (each at most 39 characters)
// its entries and selects entry 1.
void loadPopUp(Platform& platform, WindowHandle hDlg, int16_t itemID, int16_t start, int16_t end);
// The selected entry, 1-based; 0 when none is selected.
int16_t getPopupMenuItem(Platform& platform, WindowHandle hDlg, int16_t thePopupItem);
// Selects entry `menuNum`; 0 leaves the popup without a selection.
void setPopupMenuItem(Platform& platform, WindowHandle hDlg, int16_t thePopupItem, int16_t menuNum);

// Gives the window the outer size `wid` x `ht` pixels; its top-left corner
// stays where it is.
void xpSizeWindow(Platform& platform, WindowHandle windowPtr, int16_t wid, int16_t ht);

}  // namespace parlomat
