// The learner's dialog alone on the web back-end, for the page tests: the
// calls the program makes for it (the IPA line, the map panel shown and
// hidden, a picture drawn at the page's scale), without the program.
//   "Show Map"  widens the dialog and shows the panel, with a picture whose
//               neighbouring pixels all differ (the page test checks them)
//   "Slow"      hides "Practice..." while checked
//   Exit        ends it
#include "logic/resources/control_ids.h"
#include "logic/resources/dialog_templates.h"
#include "web/web_platform.h"

namespace parlomat {
namespace {

constexpr int kMapPanelWidth = 245;
WebPlatform* gWeb = nullptr;

// Alternate columns and rows far apart in colour, each pixel's place
// written into it (tests/web/page_test.mjs computes the same).
Picture stripedPicture(const PictureArea& area) {
  Picture picture;
  picture.width = int(area.width * area.scale);
  picture.height = int(area.height * area.scale);
  picture.scale = area.scale;
  picture.description = "Copernicus on the near side, north up";
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t red = (x & 1) != 0 ? 0xE0 : uint32_t(x * 7) & 0x7F;
      const uint32_t green = (y & 1) != 0 ? 0xE0 : uint32_t(y * 5) & 0x7F;
      picture.pixels.push_back(red << 16 | green << 8 | (uint32_t(x + y * 3) & 0xFF));
    }
  }
  return picture;
}

void showMap(WindowHandle dlg, bool shown) {
  const WindowRect frame = gWeb->getWindowRect(dlg);
  gWeb->sizeWindow(dlg, frame.right - frame.left + (shown ? kMapPanelWidth : -kMapPanelWidth),
                   frame.bottom - frame.top);
  for (int item : {kMapPicture, kMapViewPopup, kMapCaption}) gWeb->showItem(dlg, item, shown);
  if (shown) gWeb->setItemPicture(dlg, kMapPicture, stripedPicture(gWeb->pictureArea(dlg, kMapPicture)));
}

int learnerProc(WindowHandle dlg, unsigned message, uintptr_t wParam, intptr_t) {
  if (message == kMsgInitDialog) {
    gWeb->listSetRows(dlg, kFilterPopup, {"All Features", "Craters           (Crater)"});
    gWeb->listSetSelection(dlg, kFilterPopup, 0);
    gWeb->listSetRows(dlg, kNameList, {"Clavius", "Copernicus", "Kepler", "Mare Imbrium", "Plato", "Tycho"});
    gWeb->setItemText(dlg, kNameCountText, "6");
    gWeb->setItemUnicodeText(dlg, kPronunciationLine, "koh-PUR-nih-kus   /k\u0259\u028a\u02c8p\u025c\u02d0n\u026ak\u0259s/");
    gWeb->listSetRows(dlg, kMapViewPopup, {"As seen with the eye", "Inverted (reflector)", "Mirrored (star diagonal)"});
    gWeb->listSetSelection(dlg, kMapViewPopup, 0);
    gWeb->setItemText(dlg, kMapCaption, "Copernicus: near side, north up");
    return 1;
  }
  if (message != kMsgCommand || (wParam >> 16) != kButtonClicked) return 0;
  switch (int(wParam & 0xFFFF)) {
    case kShowMapBox:
      showMap(dlg, gWeb->isButtonChecked(dlg, kShowMapBox) != 0);
      break;
    case kSlowBox:
      gWeb->showItem(dlg, kPracticeButton, gWeb->isButtonChecked(dlg, kSlowBox) == 0);
      break;
    case kIdCancel:
      gWeb->endDialog(dlg, 0);
      break;
    default:
      break;
  }
  return 1;
}

}  // namespace
}  // namespace parlomat

int main() {
  using namespace parlomat;
  static WebPlatform web;
  gWeb = &web;
  web.runModalDialog(kLearnerDialogID, nullptr, learnerProc, 0);
  web.programEnded();
}
