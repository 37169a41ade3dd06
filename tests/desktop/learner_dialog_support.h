// The learner's dialog in the desktop back-end's tests: its map panel shown
// or hidden as the program does it.
#pragma once

#include "desktop/desktop_platform.h"
#include "platform/platform.h"

namespace parlomat {

// How much wider the dialog is with the map's panel, in the program's pixels.
inline constexpr int kMapPanelWidth = 245;

void showMapPanel(DesktopPlatform& desktop, WindowHandle dlg, bool shown);

}  // namespace parlomat
