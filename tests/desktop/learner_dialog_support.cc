#include "learner_dialog_support.h"

#include <cmath>

#include "logic/resources/control_ids.h"

namespace parlomat {

void showMapPanel(DesktopPlatform& desktop, WindowHandle dlg, bool shown) {
  const WindowRect frame = desktop.getWindowRect(dlg);
  const int width = frame.right - frame.left + (shown ? kMapPanelWidth : -kMapPanelWidth);
  desktop.sizeWindow(dlg, width, frame.bottom - frame.top);
  for (int item : {kMapPicture, kMapViewPopup, kMapCaption}) desktop.showItem(dlg, item, shown);
}

Picture stripedPicture(const PictureArea& area, const std::string& description) {
  Picture picture;
  picture.width = int(std::floor(area.width * area.scale));
  picture.height = int(std::floor(area.height * area.scale));
  picture.scale = area.scale;
  picture.description = description;
  picture.pixels.reserve(size_t(picture.width) * size_t(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Alternate columns and rows far apart in colour, and each pixel's
      // place written into it.
      const uint32_t red = (x & 1) != 0 ? 0xE0 : uint32_t(x * 7) & 0x7F;
      const uint32_t green = (y & 1) != 0 ? 0xE0 : uint32_t(y * 5) & 0x7F;
      const uint32_t blue = uint32_t(x + y * 3) & 0xFF;
      picture.pixels.push_back(red << 16 | green << 8 | blue);
    }
  }
  return picture;
}

}  // namespace parlomat
