// The controls of a dialog template as widgets: class, text, geometry in
// dialog units, visibility, enabled state, focus and tab order, default
// button and accessible names (those of logic/resources/control_labels.h).
#pragma once

#include "desktop/dialog_control.h"
#include "logic/resources/control_labels.h"

namespace parlomat {

class DialogWindow;

// Builds every control of `dialog.source()` inside `dialog`, in template
// order, and wires their notifications to `dialog.command`.
DialogControls buildDialogControls(DialogWindow& dialog);

}  // namespace parlomat
