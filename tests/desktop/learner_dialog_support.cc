/*
 * Widens or narrows the learner's dialog by the map panel's width, keeping its height, and shows
 * or hides the panel's three items to match.
 */
#include "learner_dialog_support.h"

#include "logic/resources/control_ids.h"

namespace parlomat {

void showMapPanel(DesktopPlatform& desktop, WindowHandle dlg, bool shown) {
  const WindowRect frame = desktop.getWindowRect(dlg);
  const int width = frame.right - frame.left + (shown ? kMapPanelWidth : -kMapPanelWidth);
  desktop.sizeWindow(dlg, width, frame.bottom - frame.top);
  for (int item : {kMapPicture, kMapViewPopup, kMapCaption}) desktop.showItem(dlg, item, shown);
}

}  // namespace parlomat
