// The order in which the Tab key visits a dialog's controls, and where the
// focus starts, worked out once from the templates for every back-end.
#pragma once

#include <cstddef>
#include <vector>

#include "logic/resources/dialog_templates.h"

namespace parlomat {

// The height a control shows on the dialog, in dialog units: a drop-down
// list's template height also covers its open list.
int shownHeight(const ControlTemplate& control);

// The controls the Tab key visits, as indices into dialog.controls: every
// tab stop that is shown and enabled, in reading order. Controls whose
// shown heights overlap stand on one line, read from the left (a column on
// one line from the top); lines are read from the top.
std::vector<size_t> tabOrder(const DialogTemplate& dialog);
// The same rule over every enabled tab stop, hidden ones too: a dialog
// whose program shows controls later (the map's panel) gives them their
// place in reading order, and a back-end passes over whatever is hidden at
// the moment.
std::vector<size_t> tabOrderWithHidden(const DialogTemplate& dialog);

// The control that has the focus when the dialog opens, as an index into
// dialog.controls: the first in tab order that takes typing, else the first
// in tab order; dialog.numControls when no control takes the focus.
size_t firstFocus(const DialogTemplate& dialog);

}  // namespace parlomat
