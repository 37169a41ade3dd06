// The learner's dialog alone on the web back-end, for the page tests: the
// calls the program makes for it (the IPA line, the map panel shown and
// hidden, a picture drawn at the page's scale), without the program.
//   "Show Map"  widens the dialog and shows the panel, with a picture whose
//               neighbouring pixels all differ (the page test checks them)
//   "Slow"      hides "Practice..." while checked
//   Exit        ends it
// Until the map shows, its caption gives the offset from UTC the back-end
// reads from the browser ("UTC offset SECONDS"; the page test sets zones).
#include <string>

#include "logic/resources/control_ids.h"
#include "logic/resources/dialog_templates.h"
#include "test_pictures.h"
#include "web/web_platform.h"

namespace parlomat {
namespace {

constexpr int kMapPanelWidth = 245;
WebPlatform* gWeb = nullptr;

void showMap(WindowHandle dlg, bool shown) {
  const WindowRect frame = gWeb->getWindowRect(dlg);
  gWeb->sizeWindow(dlg, frame.right - frame.left + (shown ? kMapPanelWidth : -kMapPanelWidth),
                   frame.bottom - frame.top);
  for (int item : {kMapPicture, kMapViewPopup, kMapCaption}) gWeb->showItem(dlg, item, shown);
  if (!shown) return;
  gWeb->setItemText(dlg, kMapCaption, "Copernicus: near side, north up");
  const PictureArea area = gWeb->pictureArea(dlg, kMapPicture);
  gWeb->setItemPicture(dlg, kMapPicture, stripedPicture(area, "Copernicus on the near side, north up"));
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
    gWeb->setItemText(dlg, kMapCaption, ("UTC offset " + std::to_string(gWeb->utcOffset())).c_str());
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
