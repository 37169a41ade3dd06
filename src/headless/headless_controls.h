// The controls of an in-memory dialog: one plain record per control, built
// from the dialog's template, and the operations that change them the way
// the real controls change. None of these report anything; the back-end
// decides which change a dialog procedure hears about.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "logic/resources/dialog_templates.h"

namespace parlomat {

struct HeadlessControl {
  int id = -1;
  ControlClass controlClass = ControlClass::Static;
  uint32_t style = 0;
  std::string text;  // Windows-1252; for a combo box, its entry field
  std::string unicodeText;  // UTF-8 text set as such (a label's IPA); shown in place of `text`
  bool visible = false;
  bool enabled = false;
  unsigned checkState = 0;        // 0 clear, 1 checked, 2 indeterminate
  std::vector<std::string> rows;  // combo boxes only
  int selection = -1;
  int topRow = 0;                 // first row shown in the list
  int pageRows = 1;               // rows the list shows at once
  size_t selStart = 0, selEnd = 0;  // text selection; the caret is at selEnd
};

// One record per control of `dialog`, in template order.
std::vector<HeadlessControl> buildControls(const DialogTemplate& dialog);
// The control with that id, or null; id -1 names no control.
HeadlessControl* findControl(std::vector<HeadlessControl>& controls, int id);

bool isButton(const HeadlessControl& c);
bool isAutoCheckBox(const HeadlessControl& c);
bool isCheckBox(const HeadlessControl& c);
bool isComboBox(const HeadlessControl& c);
bool isDropDownList(const HeadlessControl& c);
// An edit field, or a combo box with an entry field.
bool takesTyping(const HeadlessControl& c);
// The notification a change of the control's text reports.
unsigned textChangeCode(const HeadlessControl& c);

// What a click does to an automatic check box: the next state.
void toggleCheck(HeadlessControl& c);

// Shows `rows` in the order given, none selected, the entry field empty and
// the list scrolled to its top.
void setRows(HeadlessControl& c, std::vector<std::string> rows);
// Selects `row`, scrolls it into view and shows its text in the entry
// field, all text selected; a row out of range clears selection and entry
// field.
void selectRow(HeadlessControl& c, int row);
// What the user sees as the control's text: the selected row of a drop-down
// list, the text of any other control.
std::string visibleText(const HeadlessControl& c);
// Replaces the text as a program would: the caret goes to the start.
void replaceText(HeadlessControl& c, std::string text);
// Selects all of the text, as a user about to type over it.
void selectAllText(HeadlessControl& c);
// Typing: `keys` replace the selected text (empty: deletes it) and the
// caret follows them.
void replaceSelection(HeadlessControl& c, std::string_view keys);
// After the entry field of a combo box changed by typing: no row is
// selected and the list scrolls to the first row that begins with the text.
void followTypedText(HeadlessControl& c);

// "ID Class "text" visible|hidden enabled|disabled ..." (UTF-8).
std::string describeControl(const HeadlessControl& c);
// A summary line, then one line per row, the selected row marked "> ".
std::vector<std::string> describeRows(const HeadlessControl& c);

}  // namespace parlomat
