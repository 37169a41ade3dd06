/*
 * Turns a dialog template into plain control records and changes them as the real controls change
 * on a click, a selection or typing. buildControls makes the records, and the other functions edit
 * one record, found by findControl, in place and report nothing. Text is held in Windows-1252 and
 * turned into UTF-8 only when a record is described.
 */
#include "headless/headless_controls.h"

#include <algorithm>

#include "logic/lists/control_rules.h"
#include "logic/text/text_1252.h"
#include "platform/platform.h"

namespace parlomat {

namespace {

// Button types, compared with the style after masking it with kBsTypeMask.
constexpr uint32_t kBsCheckBox = 0x0002, kBs3State = 0x0005, kBsAuto3State = 0x0006;
// A row of a list is a line of the 8-point font; the entry field above a
// simple combo box's list takes a little more.
constexpr int kRowPixels = 13;
constexpr int kEntryPixels = 21;

// The template height is scaled by 13/8, the entry field is taken off, and the rest is counted in
// whole rows, never fewer than one. A height of 100 gives (162 - 21) / 13 = 10 rows.
int pageRowsOf(const ControlTemplate& t) {
  int heightPx = t.height * 13 / 8;
  return std::max(1, (heightPx - kEntryPixels) / kRowPixels);
}

const char* className(ControlClass c) {
  switch (c) {
    case ControlClass::Button: return "Button";
    case ControlClass::Edit: return "Edit";
    case ControlClass::Static: return "Static";
    case ControlClass::ComboBox: return "ComboBox";
  }
  return "?";
}

// Moves topRow only as far as needed. With pageRows 10 and topRow 0, row 30 gives topRow 30 - 10 +
// 1 = 21, and row 2 after that gives topRow 2.
void scrollIntoView(HeadlessControl& c, int row) {
  if (row < c.topRow) c.topRow = row;
  if (row >= c.topRow + c.pageRows) c.topRow = row - c.pageRows + 1;
}

}  // namespace

// A null template text becomes empty, and visible and enabled come from the style bits alone.
std::vector<HeadlessControl> buildControls(const DialogTemplate& dialog) {
  std::vector<HeadlessControl> controls;
  controls.reserve(dialog.numControls);
  for (size_t i = 0; i < dialog.numControls; ++i) {
    const ControlTemplate& t = dialog.controls[i];
    HeadlessControl c;
    c.id = t.id;
    c.controlClass = t.controlClass;
    c.style = t.style;
    c.text = t.text != nullptr ? t.text : "";
    c.visible = (t.style & kWsVisible) != 0;
    c.enabled = (t.style & kWsDisabled) == 0;
    c.pageRows = pageRowsOf(t);
    controls.push_back(std::move(c));
  }
  return controls;
}

// The pointer is good only while the vector is not resized. Id -1 is refused because several
// statics share it.
HeadlessControl* findControl(std::vector<HeadlessControl>& controls, int id) {
  if (id == -1) return nullptr;
  for (HeadlessControl& c : controls)
    if (c.id == id) return &c;
  return nullptr;
}

bool isButton(const HeadlessControl& c) { return c.controlClass == ControlClass::Button; }

bool isAutoCheckBox(const HeadlessControl& c) {
  uint32_t type = c.style & kBsTypeMask;
  return isButton(c) && (type == kBsAutoCheckBox || type == kBsAuto3State);
}

bool isCheckBox(const HeadlessControl& c) {
  uint32_t type = c.style & kBsTypeMask;
  return isAutoCheckBox(c) || (isButton(c) && (type == kBsCheckBox || type == kBs3State));
}

bool isComboBox(const HeadlessControl& c) { return c.controlClass == ControlClass::ComboBox; }

bool isDropDownList(const HeadlessControl& c) {
  return isComboBox(c) && (c.style & kCbsTypeMask) == kCbsDropDownList;
}

bool takesTyping(const HeadlessControl& c) {
  return c.controlClass == ControlClass::Edit || (isComboBox(c) && !isDropDownList(c));
}

unsigned textChangeCode(const HeadlessControl& c) {
  return isComboBox(c) ? kComboEditChange : kEditChange;
}

// A three-state box cycles 0, 1, 2, 0. Any other box goes from 1 to 0 and from anything else to 1,
// so a state of 2 becomes 1.
void toggleCheck(HeadlessControl& c) {
  if ((c.style & kBsTypeMask) == kBsAuto3State)
    c.checkState = (c.checkState + 1) % 3;
  else
    c.checkState = c.checkState == 1 ? 0 : 1;
}

void setRows(HeadlessControl& c, std::vector<std::string> rows) {
  c.rows = std::move(rows);
  c.selection = -1;
  c.topRow = 0;
  c.text.clear();
  c.selStart = c.selEnd = 0;
}

// The whole of the row's text is selected so that the next typing overwrites it.
void selectRow(HeadlessControl& c, int row) {
  if (row < 0 || row >= int(c.rows.size())) {
    c.selection = -1;
    c.text.clear();
    c.selStart = c.selEnd = 0;
    return;
  }
  c.selection = row;
  scrollIntoView(c, row);
  c.text = c.rows[size_t(row)];
  selectAllText(c);
}

// A drop-down list has no entry field, so its text is the selected row, or empty when no valid row
// is selected.
std::string visibleText(const HeadlessControl& c) {
  if (!isDropDownList(c)) return c.text;
  if (c.selection < 0 || c.selection >= int(c.rows.size())) return "";
  return c.rows[size_t(c.selection)];
}

// Clearing unicodeText lets describeControl show the new text.
void replaceText(HeadlessControl& c, std::string text) {
  c.text = std::move(text);
  c.unicodeText.clear();
  c.selStart = c.selEnd = 0;
}

void selectAllText(HeadlessControl& c) {
  c.selStart = 0;
  c.selEnd = c.text.size();
}

// Both ends are ordered and clamped to the text. With "12" all selected, "3" gives "3" with the
// caret at 1, and "4" then gives "34".
void replaceSelection(HeadlessControl& c, std::string_view keys) {
  size_t from = std::min(std::min(c.selStart, c.selEnd), c.text.size());
  size_t to = std::min(std::max(c.selStart, c.selEnd), c.text.size());
  c.text.replace(from, to - from, keys);
  c.selStart = c.selEnd = from + keys.size();
}

// The selection is cleared even when no row matches. topRow moves only on a match, and then to the
// matching row itself.
void followTypedText(HeadlessControl& c) {
  c.selection = -1;
  int row = typeAheadRow(int(c.rows.size()), c.text.c_str(),
                         [&](int i) { return c.rows[size_t(i)].c_str(); });
  if (row >= 0) c.topRow = row;
}

// A check state above 2 is printed as checked rather than read past the array.
std::string describeControl(const HeadlessControl& c) {
  const std::string text = c.unicodeText.empty() ? cp1252ToUtf8(visibleText(c)) : c.unicodeText;
  std::string line = std::to_string(c.id) + " " + className(c.controlClass) + " \"" + text + "\"";
  line += c.visible ? " visible" : " hidden";
  line += c.enabled ? " enabled" : " disabled";
  if (isCheckBox(c)) {
    const char* states[] = {" unchecked", " checked", " indeterminate"};
    line += c.checkState <= 2 ? states[c.checkState] : " checked";
  }
  if (isComboBox(c)) {
    line += " rows " + std::to_string(c.rows.size()) + " selected " +
            std::to_string(c.selection);
  }
  return line;
}

// The summary shows the entry text even for a drop-down list.
std::vector<std::string> describeRows(const HeadlessControl& c) {
  std::vector<std::string> lines;
  lines.reserve(c.rows.size() + 1);
  lines.push_back("list " + std::to_string(c.id) + ": " + std::to_string(c.rows.size()) +
                  " rows, top " + std::to_string(c.topRow) + ", selected " +
                  std::to_string(c.selection) + ", entry \"" + cp1252ToUtf8(c.text) + "\"");
  for (size_t row = 0; row < c.rows.size(); ++row) {
    const char* mark = int(row) == c.selection ? "> " : "  ";
    lines.push_back(mark + cp1252ToUtf8(c.rows[row]));
  }
  return lines;
}

}  // namespace parlomat
