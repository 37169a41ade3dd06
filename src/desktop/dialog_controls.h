// The controls of a dialog template as widgets: class, text, geometry in
// dialog units, visibility, enabled state, focus and tab order, default
// button and accessible names.
#pragma once

#include <vector>

class QLabel;

#include "desktop/dialog_window.h"

namespace parlomat {

// Builds every control of `dialog.source()` inside `dialog`, in template
// order, and wires their notifications to `dialog.command`.
std::vector<DialogControl> buildDialogControls(DialogWindow& dialog);
// The text that names a control for assistive tools: its own text, else the
// visible label beside it (to its left on the same line, else above it).
const char* controlLabel(const DialogTemplate& dialog, const ControlTemplate& control);
// The label just after a number label on its line, read with it as one
// text ("2057 Names available."), or null.
const ControlTemplate* joinedLabel(const DialogTemplate& dialog, const ControlTemplate& control);
// The unit of a number field: the nearest label after it on its line
// ("times"), or null.
const char* controlUnits(const DialogTemplate& dialog, const ControlTemplate& control);
// The property that keeps a label's program text (1252 bytes) when it
// shows more than that.
inline constexpr char kProgramTextProperty[] = "programText";
// Shows `text` in label `c`, with its joined label after it, and fits it.
void showLabelText(const DialogControl& c, DialogBaseUnits units, const char* text);
// Widens a label whose text is wider than its template width allows.
void fitLabel(QLabel* label, int templateWidth);

}  // namespace parlomat
