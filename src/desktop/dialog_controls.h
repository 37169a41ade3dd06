// The controls of a dialog template as widgets: class, text, geometry in
// dialog units, visibility, enabled state, focus and tab order, default
// button and accessible names.
#pragma once

#include "desktop/dialog_control.h"

namespace parlomat {

class DialogWindow;

// Builds every control of `dialog.source()` inside `dialog`, in template
// order, and wires their notifications to `dialog.command`.
DialogControls buildDialogControls(DialogWindow& dialog);
// The text that names a control for assistive tools: its own text, else the
// visible label beside it (to its left on the same line, else above it).
const char* controlLabel(const DialogTemplate& dialog, const ControlTemplate& control);
// The label just after a number label on its line, read with it as one
// text ("2057 Names available."), or null.
const ControlTemplate* joinedLabel(const DialogTemplate& dialog, const ControlTemplate& control);
// The unit of a number field: the nearest label after it on its line
// ("times"), or null.
const char* controlUnits(const DialogTemplate& dialog, const ControlTemplate& control);

}  // namespace parlomat
