// The names that tell assistive tools what each control of a dialog
// template is, read from the templates alone: a control with a text of its
// own is named by it, the others by the visible label beside or above them.
#pragma once

#include <string>

#include "logic/resources/dialog_templates.h"

namespace parlomat {

// The text that names a control for assistive tools: its own text, else the
// visible label beside it (to its left on the same line, else above it).
const char* controlLabel(const DialogTemplate& dialog, const ControlTemplate& control);
// The label just after a number label on its line, read with it as one
// text ("2057 Names available."), or null.
const ControlTemplate* joinedLabel(const DialogTemplate& dialog, const ControlTemplate& control);
// The unit of a number field: the nearest label after it on its line
// ("times"), or null.
const char* controlUnits(const DialogTemplate& dialog, const ControlTemplate& control);
// The whole name: the label, and for a number field its unit after a comma
// ("Pronounce Each Name, times"); the picture is the program's logo.
std::string controlName(const DialogTemplate& dialog, const ControlTemplate& control);

}  // namespace parlomat
