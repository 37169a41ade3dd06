/*
 * Works out keyboard navigation from dialog templates. readingOrder keeps the controls that can
 * take Tab, sorts them by top edge, groups them into lines by overlapping shown height, and orders
 * each line by x. tabOrder and tabOrderWithHidden differ only in whether the visible flag is
 * required. firstFocus chooses from tabOrder. shownHeight feeds the line grouping, so a drop-down
 * list's open-list height does not pull the rows below it into its line.
 */
#include "logic/resources/tab_order.h"

#include <algorithm>

namespace parlomat {

namespace {

// The closed height of a drop-down list.
constexpr int kClosedComboHeight = 14;

bool takesTab(const ControlTemplate& c, bool hiddenToo) {
  // Without hiddenToo the visible flag is required along with the tab stop; the tests' hidden
  // button, which has only the tab-stop flag, is left out. Static controls never take Tab,
  // whatever their style.
  const uint32_t needed = hiddenToo ? kWsTabStop : kWsTabStop | kWsVisible;
  return hasStyle(c.style, needed) && !hasStyle(c.style, kWsDisabled) && c.controlClass != ControlClass::Static;
}

bool takesTyping(const ControlTemplate& c) {
  // A drop-down list only picks from its items, so it does not count as taking typing; an edit
  // field or another kind of combo box does.
  return c.controlClass == ControlClass::Edit ||
         (c.controlClass == ControlClass::ComboBox && (c.style & kCbsTypeMask) != kCbsDropDownList);
}

}  // namespace

int shownHeight(const ControlTemplate& c) {
  // Only a simple combo box keeps its template height. Any other combo box is capped at 14, so a
  // template height of 140 shows as 14, while a height of 10 stays 10.
  if (c.controlClass == ControlClass::ComboBox && (c.style & kCbsTypeMask) != kCbsSimple)
    return std::min<int>(c.height, kClosedComboHeight);
  return c.height;
}

namespace {

std::vector<size_t> readingOrder(const DialogTemplate& dialog, bool hiddenToo) {
  std::vector<size_t> order;
  for (size_t i = 0; i < dialog.numControls; ++i)
    if (takesTab(dialog.controls[i], hiddenToo)) order.push_back(i);
  auto top = [&](size_t i) { return int(dialog.controls[i].y); };
  auto bottom = [&](size_t i) { return top(i) + shownHeight(dialog.controls[i]); };
  // Stable, so controls with the same top keep their template order.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return top(a) < top(b); });
  // A line takes every control that begins above its lowest bottom so far;
  // within a line, left to right, and top to bottom in one column.
  for (size_t start = 0; start < order.size();) {
    size_t end = start + 1;
    int lineBottom = bottom(order[start]);
    // The bound grows as taller controls join. With buttons at tops 19 and 40 and a field at top
    // 20 with height 80, the line starting at 19 (bottom 33) takes the field, which raises the
    // bound to 100, so the button at 40 joins too, but a control at 120 starts a new line.
    while (end < order.size() && top(order[end]) < lineBottom) {
      lineBottom = std::max(lineBottom, bottom(order[end]));
      ++end;
    }
    // Stable on x, so controls sharing an x keep their top-to-bottom order from the first sort,
    // which is how a column inside a line reads downward.
    std::stable_sort(order.begin() + long(start), order.begin() + long(end), [&](size_t a, size_t b) {
      return dialog.controls[a].x < dialog.controls[b].x;
    });
    start = end;
  }
  return order;
}

}  // namespace

std::vector<size_t> tabOrder(const DialogTemplate& dialog) { return readingOrder(dialog, false); }

std::vector<size_t> tabOrderWithHidden(const DialogTemplate& dialog) { return readingOrder(dialog, true); }

size_t firstFocus(const DialogTemplate& dialog) {
  const std::vector<size_t> order = tabOrder(dialog);
  // numControls is the answer for "no focus", since it is one past every valid index.
  if (order.empty()) return dialog.numControls;
  for (size_t i : order)
    if (takesTyping(dialog.controls[i])) return i;
  return order.front();
}

}  // namespace parlomat
