/*
 * Each dialog operation is passed on to the Platform, which names a control by dialog and item.
 * Numbers are converted with C formatting and parsing. Pascal strings are turned into C text and
 * back. Popup entries, which count from 1, become list rows, which count from 0.
 */
#include "logic/dialogs/dialog_items.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "logic/resources/string_table.h"

namespace parlomat {

void setButtonState(Platform& platform, WindowHandle dlg, int16_t item, long value) {
  // The value is cast to unsigned and not tested, so only 0 and 1 give the two states the header
  // names.
  platform.checkButton(dlg, item, unsigned(value));
}

long getButtonState(Platform& platform, WindowHandle dlg, int16_t item) { return platform.isButtonChecked(dlg, item); }

void setEditTextNum(Platform& platform, WindowHandle dlg, int16_t item, long value) {
  char text[32];
  snprintf(text, sizeof text, "%ld", value);
  platform.setItemText(dlg, item, text);
}

long getEditTextNum(Platform& platform, WindowHandle dlg, int16_t item) {
  char text[256];
  // The text is at most 255 characters plus its terminator, whatever the field holds.
  platform.getItemText(dlg, item, text, sizeof text);
  char* end = nullptr;
  errno = 0;
  // strtol skips leading spaces and stops at the first character that is not a digit. "9x" stops
  // at 'x', and the trailing check below then gives 0.
  long value = strtol(text, &end, 10);
  // Like the platform's signed read: a number beyond 32 bits is no number.
  if (end == text || errno == ERANGE || value > INT32_MAX || value < INT32_MIN) return 0;
  while (*end == ' ') ++end;
  return *end == 0 ? value : 0;
}

void getEditText(Platform& platform, WindowHandle dlg, int16_t item, StringPtr text) {
  // The 256-byte limit leaves at most 255 characters. The in-place conversion then puts them
  // behind a length byte. A 300-character field comes back as 255.
  platform.getItemText(dlg, item, reinterpret_cast<char*>(text), 256);
  xpCtoPstr(reinterpret_cast<char*>(text));
}

float getEditTextFloat(Platform& platform, WindowHandle dlg, int16_t item) {
  char text[256];
  platform.getItemText(dlg, item, text, sizeof text);
  float value = 0;
  // Anything after the leading number is ignored: "7s" gives 7, and "x1" or "" give 0.
  if (sscanf(text, "%f", &value) != 1) return 0;
  return value;
}

void setEditTextFloat(Platform& platform, WindowHandle dlg, int16_t item, float value, const char* format) {
  char text[256];
  // The float is passed as a double, which is what the varargs call delivers. `format` must
  // therefore hold exactly one floating conversion.
  snprintf(text, sizeof text, format, double(value));
  platform.setItemText(dlg, item, text);
}

void loadPopUp(Platform& platform, WindowHandle hDlg, int16_t itemID, int16_t start, int16_t end) {
  std::vector<std::string> labels;
  // The range includes both ends, so 546..558 gives 13 entries. The 40-byte buffer cuts each label
  // at 39 characters.
  for (int id = start; id <= end; ++id) {
    char label[40];
    loadString(id, label, sizeof label);
    labels.emplace_back(label);
  }
  platform.listSetRows(hDlg, itemID, labels);
  // The new rows replace any earlier ones, and entry 1 (row 0) is selected again.
  setPopupMenuItem(platform, hDlg, itemID, 1);
}

int16_t getPopupMenuItem(Platform& platform, WindowHandle hDlg, int16_t thePopupItem) {
  // Row 12 reads as entry 13. An empty popup reads as 0, as the tests expect.
  return int16_t(platform.listGetSelection(hDlg, thePopupItem) + 1);
}

void setPopupMenuItem(Platform& platform, WindowHandle hDlg, int16_t thePopupItem, int16_t menuNum) {
  // Entry 13 selects row 12. Entry 0 asks for row -1, which the tests show leaves nothing
  // selected.
  platform.listSetSelection(hDlg, thePopupItem, menuNum - 1);
}

void xpSizeWindow(Platform& platform, WindowHandle windowPtr, int16_t wid, int16_t ht) {
  platform.sizeWindow(windowPtr, wid, ht);
}

}  // namespace parlomat
