// The Win32 back-end on the real dialog manager (under wine, on a display).
#include "win32/win32_platform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "logic/resources/control_ids.h"
#include "logic/resources/dialog_templates.h"
#include "logic/resources/pictures.h"
#include "win32/dialog_layout.h"
#include "win32/wide_text.h"
#include "win32/win32_test_support.h"

namespace parlomat {

namespace {

// Runs `body` inside dialog `id` once it is set up, records every command
// the dialog receives meanwhile, and ends the dialog with 7.
struct DialogRun {
  std::function<void(WindowHandle)> body;
  std::vector<std::pair<int, unsigned>> commands;  // item, notification
  bool inBody = false;
};
class Win32Dialogs : public ::testing::Test {
 protected:
  Win32Dialogs() : win32_(GetModuleHandleW(nullptr)) {}

  // The commands the dialog received while `body` ran.
  std::vector<std::pair<int, unsigned>> run(int16_t id, std::function<void(WindowHandle)> body) {
    DialogRun run{std::move(body), {}, false};
    auto proc = [this, &run](WindowHandle dlg, unsigned message, uintptr_t wParam, intptr_t) {
      if (message == kMsgInitDialog) {
        run.inBody = true;
        run.body(dlg);
        run.inBody = false;
        win32_.endDialog(dlg, 7);
        return 1;
      }
      if (message == kMsgCommand && run.inBody)
        run.commands.push_back({int(wParam & 0xFFFF), unsigned(wParam >> 16)});
      return 0;
    };
    EXPECT_EQ(win32_.runModalDialog(id, nullptr, proc, 0), 7);
    return run.commands;
  }

  // The rows the control shows, read from the control itself.
  static std::vector<std::string> rows(WindowHandle dlg, int item) {
    HWND hwnd = reinterpret_cast<HWND>(dlg);
    std::vector<std::string> all;
    const LRESULT count = SendDlgItemMessageW(hwnd, item, CB_GETCOUNT, 0, 0);
    for (LRESULT row = 0; row < count; ++row) {
      wchar_t text[64] = {};
      SendDlgItemMessageW(hwnd, item, CB_GETLBTEXT, WPARAM(row), LPARAM(text));
      all.push_back(cp1252FromWide(text));
    }
    return all;
  }

  Win32Platform win32_;
};

// The procedure hears of the showing after the initialisation, once the
// dialog is on the screen and painted, and once only: the system's own
// showings (hidden and shown again, or told so) never reach it.
TEST_F(Win32Dialogs, TheShowingIsToldOnceWhenTheDialogIsOnTheScreenAndPainted) {
  static std::vector<std::string> heard;
  static HWND dialog = nullptr;
  heard.clear();
  runSteps({[] {}, [] {
    ShowWindow(dialog, SW_HIDE);
    ShowWindow(dialog, SW_SHOW);
    SendMessageW(dialog, WM_SHOWWINDOW, TRUE, 0);
  }, [] {}, [this] { win32_.endDialog(reinterpret_cast<WindowHandle>(dialog), 0); }});
  win32_.runModalDialog(kMainDialogID, nullptr, [](WindowHandle dlg, unsigned message, uintptr_t wParam, intptr_t) {
    HWND hwnd = reinterpret_cast<HWND>(dlg);
    if (message == kMsgInitDialog) {
      dialog = hwnd;
      heard.push_back("init");
    } else if (message != kMsgCommand) {
      const bool painted = GetUpdateRect(hwnd, nullptr, FALSE) == FALSE &&
                           GetUpdateRect(GetDlgItem(hwnd, kSayButton), nullptr, FALSE) == FALSE;
      heard.push_back("message " + std::to_string(message) + " " + std::to_string(wParam) +
                      (IsWindowVisible(hwnd) ? " on the screen" : "") + (painted ? " painted" : ""));
    }
    return 0;
  }, 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"init", "message 24 1 on the screen painted"}));
}

TEST_F(Win32Dialogs, AnUnknownTemplateIsRefusedWithoutCallingTheProcedure) {
  EXPECT_EQ(win32_.runModalDialog(4242, nullptr, [](WindowHandle, unsigned, uintptr_t, intptr_t) {
    ADD_FAILURE() << "called";
    return 0;
  }, 0), -1);
}

// The system's sorted list would file rows in an order of its own; the
// program's order is the one shown.
TEST_F(Win32Dialogs, RowsAreShownInTheProgramsOrder) {
  run(kMainDialogID, [&](WindowHandle dlg) {
    const std::vector<std::string> names = {"Abbe", "apollo", "Mare Imbrium", "Reaumur", "R\xE9" "aumur", "Zeno", "Aa"};
    win32_.listSetRows(dlg, kNameList, names);
    EXPECT_EQ(rows(dlg, kNameList), names);
    win32_.listSetRows(dlg, kFilterPopup, {"b", "a"});
    EXPECT_EQ(rows(dlg, kFilterPopup), (std::vector<std::string>{"b", "a"}));
    win32_.listSetRows(dlg, kSayButton, {"x"});  // not a list: nothing happens
    win32_.listSetRows(dlg, kNameList, {});
    EXPECT_TRUE(rows(dlg, kNameList).empty());
  });
}

TEST_F(Win32Dialogs, ProgramTextIsReportedOnceAndSelectionsAreSilent) {
  auto commands = run(kMainDialogID, [&](WindowHandle dlg) {
    win32_.listSetRows(dlg, kNameList, {"Abbe", "Bessel", "Copernicus"});
    win32_.listSetSelection(dlg, kNameList, 1);
    EXPECT_EQ(win32_.listGetSelection(dlg, kNameList), 1);
    char text[32];
    win32_.getItemText(dlg, kNameList, text, sizeof text);
    EXPECT_STREQ(text, "Bessel");
    win32_.listSetSelection(dlg, kNameList, 9);
    EXPECT_EQ(win32_.listGetSelection(dlg, kNameList), -1);
    win32_.checkButton(dlg, kHideLogoBox, 1);
    EXPECT_EQ(win32_.isButtonChecked(dlg, kHideLogoBox), 1u);
    win32_.setItemText(dlg, kNameList, "Cop");
    EXPECT_EQ(win32_.listGetSelection(dlg, kNameList), -1);
  });
  EXPECT_EQ(commands, (std::vector<std::pair<int, unsigned>>{{kNameList, kComboEditChange}}));

  commands = run(kOptionsDialogID, [&](WindowHandle dlg) { win32_.setItemText(dlg, kRepeatField, "4"); });
  // The edit field's own pair: EN_UPDATE before the screen changes, then the change.
  EXPECT_EQ(commands, (std::vector<std::pair<int, unsigned>>{{kRepeatField, EN_UPDATE}, {kRepeatField, kEditChange}}));
}

TEST_F(Win32Dialogs, TextKeepsEvery1252ByteAndIsCutToTheBuffer) {
  run(kOptionsDialogID, [&](WindowHandle dlg) {
    const std::string all = "R\xE9" "aumur \x80\x8A\x9F\xFF";
    win32_.setItemText(dlg, kDelayField, all.c_str());
    char text[64];
    EXPECT_EQ(win32_.getItemText(dlg, kDelayField, text, sizeof text), all.size());
    EXPECT_EQ(std::string(text), all);
    EXPECT_EQ(win32_.getItemText(dlg, kDelayField, text, 3), 2u);
    EXPECT_STREQ(text, "R\xE9");
    EXPECT_EQ(win32_.getItemText(dlg, 4242, text, sizeof text), 0u);
    EXPECT_STREQ(text, "");
  });
}

TEST_F(Win32Dialogs, ControlsSitWhereTheTemplatesPutThemInDialogUnits) {
  for (int16_t id : {kMainDialogID, kOptionsDialogID}) {
    const DialogTemplate& source = *findDialogTemplate(id);
    run(id, [&](WindowHandle dlg) {
      HWND hwnd = reinterpret_cast<HWND>(dlg);
      const BaseUnits units = unitsOf(hwnd);
      // Every control in the one font the units come from.
      const LRESULT font = SendDlgItemMessageW(hwnd, source.controls[0].id, WM_GETFONT, 0, 0);
      LOGFONTW face{};
      GetObjectW(reinterpret_cast<HFONT>(font), sizeof face, &face);
      EXPECT_EQ(face.lfHeight, -MulDiv(source.pointSize, int(GetDpiForWindow(hwnd)), 72));
      RECT client{};
      GetClientRect(hwnd, &client);
      EXPECT_EQ(client.right, MulDiv(source.width, units.x, 4));
      EXPECT_EQ(client.bottom, MulDiv(source.height, units.y, 8));
      for (size_t i = 0; i < source.numControls; ++i) {
        const ControlTemplate& c = source.controls[i];
        if (c.id < 0) continue;
        SCOPED_TRACE(c.id);
        HWND control = GetDlgItem(hwnd, c.id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(SendMessageW(control, WM_GETFONT, 0, 0), font);
        // Position and size each from dialog units of the dialog's font.
        const RECT got = placeOf(hwnd, control);
        EXPECT_EQ(got.left, MulDiv(c.x, units.x, 4));
        EXPECT_EQ(got.top, MulDiv(c.y, units.y, 8));
        // A text or a check box may grow to show its text whole.
        const bool grows = c.controlClass == ControlClass::Static ||
                           ((c.style & kBsTypeMask) == kBsAutoCheckBox && !hasStyle(c.style, kBsPushLike));
        if (!grows) {
          EXPECT_EQ(got.right - got.left, MulDiv(c.width, units.x, 4));
        } else {
          EXPECT_GE(got.right - got.left, MulDiv(c.width, units.x, 4));
        }
        // A drop-down list is as tall as its closed field; the name list is
        // cut to whole rows (the layout test).
        if (c.controlClass != ControlClass::ComboBox) {
          EXPECT_EQ(got.bottom - got.top, MulDiv(c.height, units.y, 8));
        }
        // The dialog itself shows only after this: the control's own bit.
        EXPECT_EQ((GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0, (c.style & kWsVisible) != 0);
        EXPECT_EQ(IsWindowEnabled(control) != 0, (c.style & kWsDisabled) == 0);
      }
    });
  }
}

TEST_F(Win32Dialogs, TheLogoShowsWholeAtItsOwnSizeAtTheDialogsDensity) {
  run(kMainDialogID, [&](WindowHandle dlg) {
    HWND hwnd = reinterpret_cast<HWND>(dlg);
    HWND logo = nullptr;
    for (HWND child = GetWindow(hwnd, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
      if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP) logo = child;
    ASSERT_NE(logo, nullptr);
    auto* picture = reinterpret_cast<HBITMAP>(SendMessageW(logo, STM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_NE(picture, nullptr);
    // Its own size in the program's pixels, drawn at the density: the
    // control shows the picture pixel for pixel.
    const BaseUnits units = unitsOf(hwnd);
    RECT r;
    GetClientRect(logo, &r);
    EXPECT_EQ(r.right, MulDiv(kLogoWidth, units.x, 6));
    EXPECT_EQ(r.bottom, MulDiv(kLogoHeight, units.y, 13));
    BITMAP drawn{};
    GetObjectW(picture, sizeof drawn, &drawn);
    EXPECT_EQ(drawn.bmWidth, r.right);
    EXPECT_EQ(drawn.bmHeight, r.bottom);
  });
}

RECT frameOf(WindowHandle dlg) {
  RECT r{};
  GetWindowRect(reinterpret_cast<HWND>(dlg), &r);
  return r;
}

void expectCentredOver(const RECT& inner, const RECT& outer) {
  EXPECT_NEAR((inner.left + inner.right) / 2, (outer.left + outer.right) / 2, 1);
  EXPECT_NEAR((inner.top + inner.bottom) / 2, (outer.top + outer.bottom) / 2, 1);
}

TEST_F(Win32Dialogs, DialogsOpenCentredOnTheScreenOrOverTheirOwner) {
  RECT main{}, options{};
  run(kMainDialogID, [&](WindowHandle dlg) {
    main = frameOf(dlg);
    win32_.runModalDialog(kOptionsDialogID, dlg, [&](WindowHandle open, unsigned message, uintptr_t, intptr_t) {
      if (message != kMsgInitDialog) return 0;
      options = frameOf(open);
      win32_.endDialog(open, 1);
      return 1;
    }, 0);
  });
  RECT screen{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
  expectCentredOver(main, screen);
  expectCentredOver(options, main);
}

int gTicks = 0;

TEST_F(Win32Dialogs, TheWindowlessTimerTicksInsideTheDialogsLoop) {
  gTicks = 0;
  static uintptr_t timer = 0;
  static Win32Platform* self = nullptr;
  self = &win32_;
  intptr_t result = win32_.runModalDialog(kOptionsDialogID, nullptr,
      [](WindowHandle dlg, unsigned message, uintptr_t, intptr_t) {
        if (message != kMsgInitDialog) return 0;
        static WindowHandle open = nullptr;
        open = dlg;
        timer = self->setTimer(10, [](WindowHandle, unsigned message, uintptr_t, unsigned long) {
          EXPECT_EQ(message, kMsgTimer);
          if (++gTicks == 3) {
            self->killTimer(timer);
            self->endDialog(open, 5);
          }
        });
        EXPECT_NE(timer, 0u);
        return 1;
      }, 0);
  EXPECT_EQ(result, 5);
  EXPECT_EQ(gTicks, 3);
}

TEST(Win32Sound, ImagesThatAreNoWaveAreRefusedQuietly) {
  Win32Platform win32(GetModuleHandleW(nullptr));
  const uint8_t junk[] = "not a wave image at all, just text";
  EXPECT_FALSE(ok(win32.playSound(junk, sizeof junk, true, "junk")));
  EXPECT_FALSE(ok(win32.playSound(nullptr, 0, false, "none")));
}

// The program file asks to be laid out by itself at each monitor's density.
TEST(Win32Density, TheProgramDeclaresPerMonitorAwareness) {
  HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  ASSERT_NE(found, nullptr);
  const auto* text = static_cast<const char*>(LockResource(LoadResource(nullptr, found)));
  const std::string manifest(text, SizeofResource(nullptr, found));
  EXPECT_NE(manifest.find(">PerMonitorV2, PerMonitor<"), std::string::npos) << manifest;
  EXPECT_NE(manifest.find(">true/pm<"), std::string::npos) << manifest;
}

// Moved to a monitor of another density, a dialog is laid out again there:
// its font, controls and logo at the new density, the size the program gave
// it kept in its own pixels, at the place the system suggests.
TEST_F(Win32Dialogs, ANewDensityLaysTheDialogOutAgain) {
  run(kMainDialogID, [&](WindowHandle dlg) {
    HWND hwnd = reinterpret_cast<HWND>(dlg);
    const WindowRect before = win32_.getWindowRect(dlg);
    win32_.sizeWindow(dlg, before.right - before.left, before.bottom - before.top - 166);
    const unsigned dpi = GetDpiForWindow(hwnd) == 192 ? 120 : 192;
    RECT suggested{40, 30, 1000, 1000};
    SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), LPARAM(&suggested));
    HFONT font = makeDialogFont(8, dpi);
    int unitX = 0, unitY = 0;
    measureBaseUnits(font, unitX, unitY);
    DeleteObject(font);
    LOGFONTW face{};
    GetObjectW(reinterpret_cast<HFONT>(SendDlgItemMessageW(hwnd, kSayButton, WM_GETFONT, 0, 0)), sizeof face, &face);
    EXPECT_EQ(face.lfHeight, -MulDiv(8, int(dpi), 72));
    const RECT say = placeOf(hwnd, GetDlgItem(hwnd, kSayButton));
    EXPECT_EQ(say.left, MulDiv(207, unitX, 4));
    EXPECT_EQ(say.bottom - say.top, MulDiv(14, unitY, 8));
    RECT client{};
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.right, MulDiv(256, unitX, 4));
    EXPECT_EQ(client.bottom, MulDiv(285, unitY, 8) - MulDiv(166, unitY, 13));
    RECT frame{};
    GetWindowRect(hwnd, &frame);
    EXPECT_EQ(frame.left, 40);
    EXPECT_EQ(frame.top, 30);
    HWND logo = nullptr;
    for (HWND child = GetWindow(hwnd, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
      if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP) logo = child;
    ASSERT_NE(logo, nullptr);
    BITMAP drawn{};
    GetObjectW(reinterpret_cast<HBITMAP>(SendMessageW(logo, STM_GETIMAGE, IMAGE_BITMAP, 0)), sizeof drawn, &drawn);
    EXPECT_EQ(drawn.bmWidth, MulDiv(kLogoWidth, unitX, 6));
    EXPECT_EQ(drawn.bmHeight, MulDiv(kLogoHeight, unitY, 13));
  });
}

// The title bar and the taskbar show the program's moon, each icon drawn at
// the size the dialog's density asks for, and again after a change of it
// (a dialog given no icon answers none, and the system draws its generic one).
TEST_F(Win32Dialogs, TheIconsAreTheProgramsAtTheDialogsDensity) {
  run(kMainDialogID, [&](WindowHandle dlg) {
    HWND hwnd = reinterpret_cast<HWND>(dlg);
    auto expectIcons = [hwnd](unsigned dpi) {
      const struct {
        WPARAM which;
        int metric;
      } icons[] = {{ICON_SMALL, SM_CXSMICON}, {ICON_BIG, SM_CXICON}};
      for (const auto& icon : icons) {
        SCOPED_TRACE(icon.which == ICON_SMALL ? "small icon" : "big icon");
        HICON shown = reinterpret_cast<HICON>(SendMessageW(hwnd, WM_GETICON, icon.which, 0));
        ASSERT_NE(shown, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(shown, &info));
        BITMAP mask{};
        GetObjectW(info.hbmMask, sizeof mask, &mask);
        if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        EXPECT_EQ(mask.bmWidth, GetSystemMetricsForDpi(icon.metric, dpi)) << dpi << " DPI";
      }
    };
    expectIcons(GetDpiForWindow(hwnd));
    const unsigned dpi = GetDpiForWindow(hwnd) == 192 ? 120 : 192;
    RECT suggested{40, 30, 1000, 1000};
    SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), LPARAM(&suggested));
    expectIcons(dpi);
  });
}

}  // namespace

}  // namespace parlomat
