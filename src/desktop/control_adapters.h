// The adapter of each kind of dialog control (see dialog_control.h) and the
// one place that picks the kind from a control's template.
#pragma once

#include <memory>

#include "desktop/dialog_control.h"

namespace parlomat {

class DialogWindow;

// Makes the widget of `source` inside `dialog`, wires its reports to
// `dialog.command`, and returns its adapter. `joined` is the label shown as
// part of this one ("Names available." after the count), or null.
std::unique_ptr<DialogControl> makeDialogControl(DialogWindow& dialog, const ControlTemplate& source,
                                                 const ControlTemplate* joined);

}  // namespace parlomat
