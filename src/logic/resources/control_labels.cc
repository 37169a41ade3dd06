/*
 * Derives accessible names for controls from the dialog templates by geometry. A control with its
 * own text uses it; otherwise the nearest visible label to its left on the same line is used, else
 * the lowest one above it in its column. An edit field also gains the unit label to its right.
 * joinedLabel separately pairs a label the program fills with a number with the text after it.
 * Every function scans the template's control array linearly and returns pointers or text from it.
 */
#include "logic/resources/control_labels.h"

#include <cctype>

#include "logic/resources/tab_order.h"

namespace parlomat {

namespace {

// How far apart two texts on one line may stand and still read as one.
constexpr int kJoinGapUnits = 4;

bool isLabel(const ControlTemplate& c) {
  // A label is a visible static with non-empty text that is not a bitmap. The static type lives in
  // the low five bits, hence the 0x1F mask.
  return c.controlClass == ControlClass::Static && hasStyle(c.style, kWsVisible) &&
         (c.style & 0x1F) != kSsBitmap && c.text != nullptr && c.text[0] != 0;
}

// A label the program fills with a number ("9300" in the template).
bool isNumberLabel(const ControlTemplate& c) {
  if (!isLabel(c)) return false;
  // "9300" passes; an empty text was already refused by isLabel.
  for (const char* p = c.text; *p != 0; ++p)
    if (!isdigit(static_cast<unsigned char>(*p))) return false;
  return true;
}

}  // namespace

const char* controlLabel(const DialogTemplate& dialog, const ControlTemplate& control) {
  // A button, edit or combo with its own text returns it. Statics fall through, so a hidden or
  // bitmap static searches its neighbours.
  if (control.text != nullptr && control.text[0] != 0 &&
      control.controlClass != ControlClass::Static)
    return control.text;
  if (isLabel(control)) return control.text;
  const ControlTemplate* beside = nullptr;
  const ControlTemplate* above = nullptr;
  const int top = control.y, bottom = control.y + shownHeight(control);
  for (size_t i = 0; i < dialog.numControls; ++i) {
    const ControlTemplate& c = dialog.controls[i];
    if (!isLabel(c)) continue;
    // Vertical spans overlap: e.g. the label at y 9 to 17 and the field at y 8 to 20 share a line.
    const bool sameLine = c.y < bottom && c.y + c.height > top;
    if (sameLine && c.x + c.width <= control.x) {
      // Of the labels to the left, the one whose right edge lies furthest right, i.e. nearest,
      // wins.
      if (beside == nullptr || c.x + c.width > beside->x + beside->width) beside = &c;
    }
    const bool overlapsColumn = c.x < control.x + control.width && c.x + c.width > control.x;
    if (c.y + c.height <= top && overlapsColumn) {
      // Of the labels wholly above that overlap the column, the lowest (largest y) wins.
      if (above == nullptr || c.y > above->y) above = &c;
    }
  }
  if (beside != nullptr) return beside->text;
  if (above != nullptr) return above->text;
  // With no label found, the control's own text or "" comes back, never null.
  return control.text != nullptr ? control.text : "";
}
const ControlTemplate* joinedLabel(const DialogTemplate& dialog, const ControlTemplate& control) {
  if (!isNumberLabel(control)) return nullptr;
  const int end = control.x + control.width;
  for (size_t i = 0; i < dialog.numControls; ++i) {
    const ControlTemplate& c = dialog.controls[i];
    if (&c == &control || !isLabel(c)) continue;
    // Needs exactly the same y and a gap of 0 to 4 units. "9300" at x 119, width 16, ends at 135,
    // and "Names available." starts at 138: a gap of 3.
    if (c.y == control.y && c.x >= end && c.x - end <= kJoinGapUnits) return &c;
  }
  return nullptr;
}
const char* controlUnits(const DialogTemplate& dialog, const ControlTemplate& control) {
  if (control.controlClass != ControlClass::Edit) return nullptr;
  const ControlTemplate* units = nullptr;
  const int top = control.y, bottom = control.y + control.height;
  for (size_t i = 0; i < dialog.numControls; ++i) {
    const ControlTemplate& c = dialog.controls[i];
    // Only labels starting at or past the field's right edge count; the leftmost of those on the
    // same line is the unit.
    if (!isLabel(c) || c.x < control.x + control.width) continue;
    if (c.y < bottom && c.y + c.height > top && (units == nullptr || c.x < units->x)) units = &c;
  }
  return units != nullptr ? units->text : nullptr;
}

std::string controlName(const DialogTemplate& dialog, const ControlTemplate& control) {
  // Checked first, so the logo's "IDB_LOGO" text is never used as a name.
  if (control.controlClass == ControlClass::Static && (control.style & 0x1F) == kSsBitmap)
    return "Zeror Parlomat logo";
  std::string name = controlLabel(dialog, control);
  if (const char* units = controlUnits(dialog, control)) {
    // e.g. "Say Many:" loses its colon and then gains ", features".
    if (!name.empty() && name.back() == ':') name.pop_back();
    name += std::string(", ") + units;
  }
  return name;
}

}  // namespace parlomat
