// The dialogs' layout at the system's density (the Windows test command runs
// this under wine at 96, 120, 144 and 192 DPI): every shown control lies
// inside its dialog, none overlaps another, no text is cut, the name list
// scrolled to its middle shows whole rows, and the logo fills its strip; with
// the strip taken away, nothing stands flush on the dialog's edge; the
// learner's dialog likewise with its map panel shown and hidden, and a
// picture the program draws shows each of its pixels on one of the
// screen's. With PARLOMAT_ARTIFACTS set, screenshots of the dialogs and a
// message box go to that folder, named after the density.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "logic/resources/control_ids.h"
#include "logic/resources/dialog_templates.h"
#include "logic/resources/pictures.h"
#include "logic/resources/string_table.h"
#include "win32/dialog_layout.h"
#include "win32/win32_platform.h"
#include "long_name_list.h"
#include "test_pictures.h"
#include "win32/win32_test_support.h"

namespace parlomat {

namespace {

// The program's logo strip, in its pixels.
constexpr int kLogoStrip = 166;


HWND pictureOf(HWND dialog) {
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    if (isPicture(child)) return child;
  return nullptr;
}

HWND gDialog = nullptr;
Win32Platform* gWin32 = nullptr;

// The main dialog as the program fills it: the filter's labels, a list long
// enough to scroll, the count.
int fillingProc(WindowHandle dlg, unsigned message, uintptr_t, intptr_t) {
  if (message != kMsgInitDialog) return 0;
  gDialog = reinterpret_cast<HWND>(dlg);
  gWin32->listSetRows(dlg, kNameList, std::vector<std::string>(std::begin(kLongNameList), std::end(kLongNameList)));
  std::vector<std::string> labels;
  for (int id = kFirstFeatureLabelID; id <= kLastFeatureLabelID; ++id) {
    char label[64];
    loadString(id, label, sizeof label);
    labels.emplace_back(label);
  }
  gWin32->listSetRows(dlg, kFilterPopup, labels);
  gWin32->listSetSelection(dlg, kFilterPopup, 12);
  gWin32->setItemText(dlg, kNameCountText, "1999");
  gWin32->checkButton(dlg, kHideLogoBox, 0);
  return 1;
}

int optionsProc(WindowHandle dlg, unsigned message, uintptr_t, intptr_t) {
  if (message != kMsgInitDialog) return 0;
  gDialog = reinterpret_cast<HWND>(dlg);
  gWin32->setItemText(dlg, kRepeatField, "10");
  gWin32->setItemText(dlg, kDelayField, "2.5");
  gWin32->setItemText(dlg, kSayManyField, "1999");
  gWin32->checkButton(dlg, kUseAltsBox, 1);
  return 1;
}

class Win32Layout : public ::testing::Test {
 protected:
  Win32Layout() : win32_(GetModuleHandleW(nullptr)) { gWin32 = &win32_; }
  ~Win32Layout() override { gWin32 = nullptr; }
  Win32Platform win32_;
};

TEST_F(Win32Layout, TheMainDialogScrolledToTheMiddleWithTheLogoShownAndHidden) {
  // (the first tick: the dialog shows)
  runSteps({[] {}, [this] {
    HWND dialog = gDialog;
    const auto dlg = reinterpret_cast<WindowHandle>(dialog);
    const int middle = int(std::size(kLongNameList)) / 2;
    win32_.listSetSelection(dlg, kNameList, middle);
    HWND names = GetDlgItem(dialog, kNameList);
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    ASSERT_TRUE(GetComboBoxInfo(names, &parts));
    RECT rows{};
    GetClientRect(parts.hwndList, &rows);
    const int row = int(SendMessageW(names, CB_GETITEMHEIGHT, 0, 0));
    ASSERT_GT(row, 0);
    // Long enough to scroll; whole rows only.
    EXPECT_LT(rows.bottom / row, int(std::size(kLongNameList)));
    EXPECT_EQ(rows.bottom % row, 0) << rows.bottom << " / " << row;
    SendMessageW(names, CB_SETTOPINDEX, WPARAM(middle - rows.bottom / row / 2), 0);
    expectTidy(dialog);

    // The logo fills its strip at the density, as it does at 96 DPI.
    const BaseUnits units = unitsOf(dialog);
    HWND logo = pictureOf(dialog);
    ASSERT_NE(logo, nullptr);
    const RECT picture = placeOf(dialog, logo);
    RECT client{};
    GetClientRect(dialog, &client);
    EXPECT_LE(client.right - picture.right, MulDiv(2, units.x, 6)) << picture.right << " of " << client.right;
    EXPECT_LE(client.bottom - picture.bottom, MulDiv(6, units.y, 13)) << picture.bottom << " of " << client.bottom;
    EXPECT_EQ(picture.bottom - picture.top, MulDiv(kLogoHeight, units.y, 13));
    keepPicture(dialog, "main-dialog");
  }, [this] {
    HWND dialog = gDialog;
    const auto dlg = reinterpret_cast<WindowHandle>(dialog);
    // As the program hides the logo: the dialog loses the strip.
    const WindowRect shown = win32_.getWindowRect(dlg);
    RECT before{};
    GetWindowRect(dialog, &before);
    win32_.sizeWindow(dlg, shown.right - shown.left, shown.bottom - shown.top - kLogoStrip);
    HWND logo = pictureOf(dialog);
    expectTidy(dialog, {logo});
    // The lowest control keeps some room below it.
    RECT client{};
    GetClientRect(dialog, &client);
    const RECT hide = placeOf(dialog, GetDlgItem(dialog, kHideLogoBox));
    EXPECT_GE(client.bottom - hide.bottom, 2) << "\"Hide Logo\" flush on the edge";
    EXPECT_LE(client.bottom, placeOf(dialog, logo).top + 1) << "a strip of the logo left";
    keepPicture(dialog, "main-dialog-without-logo");
    // And back, as the program does it, from the size it reads: the same
    // size to the pixel.
    const WindowRect hidden = win32_.getWindowRect(dlg);
    win32_.sizeWindow(dlg, hidden.right - hidden.left, hidden.bottom - hidden.top + kLogoStrip);
    RECT after{};
    GetWindowRect(dialog, &after);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
    win32_.endDialog(dlg, 0);
  }});
  EXPECT_EQ(win32_.runModalDialog(kMainDialogID, nullptr, fillingProc, 0), 0);
}

TEST_F(Win32Layout, TheOptionsAndAMessageBoxOverThem) {
  static HWND box = nullptr;
  runSteps({[] {}, [] {
    expectTidy(gDialog);
    keepPicture(gDialog, "options-dialog");
  }, [this] { win32_.messageBox("Invalid number used", "Value was reset to an allowed value."); },
  [] {}, [] {
    box = FindWindowW(nullptr, L"Invalid number used");
    ASSERT_NE(box, nullptr);
    expectTidy(box);
    keepPicture(box, "message-box");
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  }, [this] { win32_.endDialog(reinterpret_cast<WindowHandle>(gDialog), 0); }});
  EXPECT_EQ(win32_.runModalDialog(kOptionsDialogID, nullptr, optionsProc, 0), 0);
}

// How much wider the learner's dialog is with its map, in program pixels.
constexpr int kMapPanelWidth = 245;

void showMapPanel(Win32Platform& win32, HWND dialog, bool shown) {
  const auto dlg = reinterpret_cast<WindowHandle>(dialog);
  // Against the screen's left edge: wider by the map, the dialog at 192 DPI
  // is nearly the test screen's 1280 pixels, and the screen is read back.
  SetWindowPos(dialog, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  const WindowRect frame = win32.getWindowRect(dlg);
  win32.sizeWindow(dlg, frame.right - frame.left + (shown ? kMapPanelWidth : -kMapPanelWidth),
                   frame.bottom - frame.top);
  for (int item : {kMapPicture, kMapViewPopup, kMapCaption}) win32.showItem(dlg, item, shown);
}

PictureArea gAreaAtStart;
int learnerProc(WindowHandle dlg, unsigned message, uintptr_t, intptr_t) {
  if (message != kMsgInitDialog) return 0;
  gDialog = reinterpret_cast<HWND>(dlg);
  // Asked before the dialog shows, as the program draws then.
  gAreaAtStart = gWin32->pictureArea(dlg, kMapPicture);
  gWin32->listSetRows(dlg, kNameList, std::vector<std::string>(std::begin(kLongNameList), std::end(kLongNameList)));
  gWin32->listSetSelection(dlg, kNameList, 20);
  gWin32->setItemText(dlg, kNameCountText, "1999");
  gWin32->listSetRows(dlg, kMapViewPopup, {"As seen with the eye", "Inverted (reflector)", "Mirrored (star diagonal)"});
  gWin32->listSetSelection(dlg, kMapViewPopup, 2);
  gWin32->setItemText(dlg, kMapCaption, "Copernicus: near side, south up, mirrored");
  gWin32->setItemUnicodeText(dlg, kPronunciationLine, "koh-PUR-nih-kus   /k\u0259\u028a\u02c8p\u025c\u02d0n\u026ak\u0259s/");
  return 1;
}

TEST_F(Win32Layout, APictureTheProgramDrawsShowsEachPixelOnOneOfTheScreens) {
  // The screen is read a step after the dialog moved: the X server moves
  // and repaints its window in its own time.
  runSteps({[] {}, [this] { showMapPanel(win32_, gDialog, true); }, [this] {
    HWND dialog = gDialog;
    const auto dlg = reinterpret_cast<WindowHandle>(dialog);
    const PictureArea area = win32_.pictureArea(dlg, kMapPicture);
    EXPECT_EQ(area.width, gAreaAtStart.width);
    EXPECT_EQ(area.height, gAreaAtStart.height);
    EXPECT_EQ(area.scale, gAreaAtStart.scale);
    const unsigned dpi = GetDpiForWindow(dialog);
    EXPECT_DOUBLE_EQ(area.scale, dpi / 96.0);
    // The area at the scale is the control's own pixels.
    HWND map = GetDlgItem(dialog, kMapPicture);
    const RECT place = placeOf(dialog, map);
    for (const auto& [programPixels, screenPixels] :
         {std::pair{area.width, place.right - place.left}, std::pair{area.height, place.bottom - place.top}}) {
      EXPECT_LE(programPixels * area.scale, screenPixels);
      EXPECT_GT(programPixels * area.scale, screenPixels - area.scale);
    }
    if (dpi == 96) {
      EXPECT_EQ(area.width, 225);
      EXPECT_EQ(area.height, 224);
    }
    EXPECT_EQ(win32_.pictureArea(dlg, kSayButton).width, 0) << "a button is no picture";

    const Picture picture = stripedPicture(area, "Copernicus on the near side, north up");
    win32_.setItemPicture(dlg, kMapPicture, picture);
    // Shown at its own size, from the area's top-left corner.
    const RECT shownAt = placeOf(dialog, map);
    EXPECT_EQ(shownAt.left, place.left);
    EXPECT_EQ(shownAt.top, place.top);
    EXPECT_EQ(shownAt.right - shownAt.left, picture.width);
    EXPECT_EQ(shownAt.bottom - shownAt.top, picture.height);
    EXPECT_EQ(win32_.pictureArea(dlg, kMapPicture).width, area.width) << "the area stays the template's";
    const std::vector<uint32_t> shown = screenPixels(map, picture.width, picture.height);
    int wrong = 0;
    std::string first;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        const size_t at = size_t(y) * size_t(picture.width) + size_t(x);
        if (shown[at] == picture.pixels[at]) continue;
        if (wrong++ == 0) {
          char seen[64];
          std::snprintf(seen, sizeof seen, ": %06X for %06X", unsigned(shown[at]), unsigned(picture.pixels[at]));
          first = std::to_string(x) + "," + std::to_string(y) + seen;
        }
      }
    }
    EXPECT_EQ(wrong, 0) << "pixels changed, the first at " << first << " of " << picture.width << "x" << picture.height;
    // Its description is its name for assistive tools.
    EXPECT_EQ(textOf(map), L"Copernicus on the near side, north up");
    keepPicture(dialog, "learner-dialog-striped-picture");
    // Pixels that do not fill the size given show nothing.
    Picture cut = picture;
    cut.pixels.pop_back();
    win32_.setItemPicture(dlg, kMapPicture, cut);
    EXPECT_EQ(SendMessageW(map, STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
    win32_.endDialog(dlg, 0);
  }});
  EXPECT_EQ(win32_.runModalDialog(kLearnerDialogID, nullptr, learnerProc, 0), 0);
}

TEST_F(Win32Layout, TheLearnersDialogWithAndWithoutItsMapAndLogo) {
  runSteps({[] {}, [this] {
    HWND dialog = gDialog;
    RECT client{};
    GetClientRect(dialog, &client);
    HWND logo = GetDlgItem(dialog, -1);
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
      if (isPicture(child) && GetDlgCtrlID(child) != kMapPicture) logo = child;
    expectTidy(dialog);
    keepPicture(dialog, "learner-dialog");
    showMapPanel(win32_, dialog, true);
    const auto dlg = reinterpret_cast<WindowHandle>(dialog);
    const PictureArea area = win32_.pictureArea(dlg, kMapPicture);
    win32_.setItemPicture(dlg, kMapPicture, discPicture(area, "Copernicus on the near side, north up"));
    expectTidy(dialog);
    RECT wide{};
    GetClientRect(dialog, &wide);
    const RECT map = placeOf(dialog, GetDlgItem(dialog, kMapPicture));
    EXPECT_LE(wide.right - map.right, MulDiv(12, unitsOf(dialog).x, 6)) << "room to the right of the map";
    keepPicture(dialog, "learner-dialog-map");
    // Without the logo strip, map shown and hidden.
    const WindowRect frame = win32_.getWindowRect(dlg);
    win32_.sizeWindow(dlg, frame.right - frame.left, frame.bottom - frame.top - kLogoStrip);
    expectTidy(dialog, {logo});
    keepPicture(dialog, "learner-dialog-map-without-logo");
    showMapPanel(win32_, dialog, false);
    expectTidy(dialog, {logo});
    RECT narrow{};
    GetClientRect(dialog, &narrow);
    EXPECT_EQ(narrow.right, client.right) << "back to the width it had";
    win32_.endDialog(dlg, 0);
  }});
  EXPECT_EQ(win32_.runModalDialog(kLearnerDialogID, nullptr, learnerProc, 0), 0);
}

}  // namespace

}  // namespace parlomat
