/*
 * Gives the dialog tests their shared helpers: a timer-driven queue of steps, synthetic key and
 * mouse input, focus lookup, screen captures and a layout check. runSteps keeps the steps in one
 * static StepRun reached through gSteps, and stepTick, fired by a thread timer, runs one step per
 * tick inside whatever message loop is dispatching, so each step sees what the messages of the one
 * before it did. expectTidy walks a dialog's shown children, and expectTextWhole measures each
 * one's text in the control's own font against its place. screenPixels and keepPicture copy from
 * the screen, so the window must be painted and uncovered when they run.
 */
#include "win32/win32_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "win32/dialog_layout.h"

namespace parlomat {

namespace {

// One run of steps: the steps in order, the index of the next to run, and the thread timer's id (0
// while none is set).
struct StepRun {
  std::vector<std::function<void()>> steps;
  size_t next = 0;
  UINT_PTR timer = 0;
};
StepRun* gSteps = nullptr;

void CALLBACK stepTick(HWND, UINT, UINT_PTR, DWORD) {
  // Ticks that arrive after the last step was taken, or before any run, do nothing.
  if (gSteps == nullptr || gSteps->next >= gSteps->steps.size()) return;
  // The step may run a nested loop in which the following steps tick.
  const size_t now = gSteps->next++;
  // The timer goes as the last step is taken and before it runs, so that step may end a loop or
  // dialog with no further tick arriving.
  if (gSteps->next == gSteps->steps.size()) KillTimer(nullptr, gSteps->timer);
  gSteps->steps[now]();
}

// The extent of `text` in the control's own font, and the font's height.
SIZE extentOf(HWND control, const std::wstring& text) {
  // The font is chosen into the control's DC and the old object put back before the DC is
  // released; the height is the font's tmHeight, not the extent's cy.
  HDC dc = GetDC(control);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  size.cy = metrics.tmHeight;
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return size;
}

// For failure messages: class name, text with each non-ASCII character as '?', and place as
// "left,top WxH", e.g. Button "OK" (10,20 50x14).
std::string describe(HWND dialog, HWND control) {
  wchar_t name[32];
  GetClassNameW(control, name, 32);
  const RECT r = placeOf(dialog, control);
  std::string text;
  for (wchar_t c : textOf(control)) text += c < 128 ? char(c) : '?';
  std::string out;
  for (const wchar_t* c = name; *c != 0; ++c) out += char(*c);
  return out + " \"" + text + "\" (" + std::to_string(r.left) + "," + std::to_string(r.top) + " " +
         std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top) + ")";
}

// An icon place with no icon in it (a message box without one) shows nothing.
bool showsNothing(HWND control) {
  return (GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
         SendMessageW(control, STM_GETICON, 0, 0) == 0;
}

// The room a control's text needs, by kind: the text itself, and beside it
// a check box's box or a button's edges.
void expectTextWhole(HWND dialog, HWND control) {
  wchar_t kind[32];
  GetClassNameW(control, kind, 32);
  const std::wstring name(kind);
  const RECT place = placeOf(dialog, control);
  const int width = place.right - place.left, height = place.bottom - place.top;
  const unsigned dpi = GetDpiForWindow(dialog);
  const LONG style = GetWindowLongW(control, GWL_STYLE);
  // A button draws "&&" as one '&' and "&x" as an underlined x.
  std::wstring text = textOf(control);
  // "Mason && Dixon" becomes "Mason & Dixon" and "&Next" becomes "Next"; a lone '&' at the very
  // end is kept.
  if (_wcsicmp(name.c_str(), L"Button") == 0) {
    std::wstring drawn;
    for (size_t i = 0; i < text.size(); ++i) drawn += text[i] == L'&' && i + 1 < text.size() ? text[++i] : text[i];
    text = drawn;
  }
  SIZE needed = extentOf(control, text);
  if (_wcsicmp(name.c_str(), L"Button") == 0) {
    const LONG type = style & BS_TYPEMASK;
    // A plain check box needs its check mark's width plus 2 beside the text; any other button
    // needs four edge widths for its border.
    if (type == BS_AUTOCHECKBOX && (style & BS_PUSHLIKE) == 0)
      needed.cx += GetSystemMetricsForDpi(SM_CXMENUCHECK, dpi) + 2;
    else
      needed.cx += 4 * GetSystemMetricsForDpi(SM_CXEDGE, dpi);
  } else if (_wcsicmp(name.c_str(), L"ComboBox") == 0) {
    // Every row of a drop-down list fits its field beside the arrow.
    needed.cx = 0;
    const int rows = int(SendMessageW(control, CB_GETCOUNT, 0, 0));
    // Only drop-down lists are measured, each row's width plus a scroll bar's width for the arrow;
    // for other combo boxes the needed width stays 0.
    for (int row = 0; row < rows && (style & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST; ++row) {
      std::wstring text(size_t(SendMessageW(control, CB_GETLBTEXTLEN, WPARAM(row), 0)) + 1, L'\0');
      SendMessageW(control, CB_GETLBTEXT, WPARAM(row), LPARAM(text.data()));
      text.resize(wcslen(text.c_str()));
      needed.cx = std::max(needed.cx, extentOf(control, text).cx + GetSystemMetricsForDpi(SM_CXVSCROLL, dpi));
    }
  } else if (_wcsicmp(name.c_str(), L"Edit") == 0) {
    // An edit's width is not checked; its height still is.
    needed.cx = 0;
  }
  EXPECT_LE(needed.cx, width) << describe(dialog, control) << " cut";
  EXPECT_LE(needed.cy, height) << describe(dialog, control) << " cut";
}

INPUT keyInput(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

}  // namespace

// Counts a dialog as on the screen once it is visible and has no update region left, i.e. it has
// been painted.
bool isOnScreen(WindowHandle dlg) {
  HWND hwnd = reinterpret_cast<HWND>(dlg);
  return IsWindowVisible(hwnd) != FALSE && GetUpdateRect(hwnd, nullptr, FALSE) == FALSE;
}

std::wstring textOf(HWND control) {
  // One extra character leaves room for the terminator; the string is then cut to the count
  // actually copied.
  std::wstring text(size_t(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(size_t(GetWindowTextW(control, text.data(), int(text.size()))));
  return text;
}

bool isPicture(HWND control) { return (GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP; }

// Every shown control (but those in `leftOut`) inside the client area, none
// overlapping another, its text whole.
void expectTidy(HWND dialog, const std::vector<HWND>& leftOut) {
  // Places from placeOf are compared with the client rectangle, whose left and top are 0.
  RECT client{};
  GetClientRect(dialog, &client);
  std::vector<HWND> shown;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    if ((GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) != 0 && !showsNothing(child) &&
        std::find(leftOut.begin(), leftOut.end(), child) == leftOut.end())
      shown.push_back(child);
  // With nothing shown, the ASSERT ends the check here, before any per-control test.
  ASSERT_FALSE(shown.empty());
  for (size_t i = 0; i < shown.size(); ++i) {
    const RECT a = placeOf(dialog, shown[i]);
    EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= client.right && a.bottom <= client.bottom)
        << describe(dialog, shown[i]) << " leaves its dialog of " << client.right << "x" << client.bottom;
    if (!isPicture(shown[i])) expectTextWhole(dialog, shown[i]);
    // Each pair is compared once, j after i; touching edges do not count as overlapping, since
    // IntersectRect treats right and bottom as exclusive.
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const RECT b = placeOf(dialog, shown[j]);
      RECT both{};
      EXPECT_FALSE(IntersectRect(&both, &a, &b))
          << describe(dialog, shown[i]) << " overlaps " << describe(dialog, shown[j]);
    }
  }
}

BaseUnits unitsOf(HWND dialog) {
  // Base units of an 8-point dialog font at the window's DPI; the font is made for the measure and
  // deleted after it.
  HFONT font = makeDialogFont(8, GetDpiForWindow(dialog));
  BaseUnits units{};
  measureBaseUnits(font, units.x, units.y);
  DeleteObject(font);
  return units;
}

// Returns at once; the steps run only while some message loop dispatches timer messages. A new run
// replaces the one static run and kills its timer, so one run exists at a time. With no steps no
// timer is set.
void runSteps(std::vector<std::function<void()>> steps, unsigned periodMs) {
  static StepRun run;
  if (gSteps != nullptr && gSteps->timer != 0) KillTimer(nullptr, gSteps->timer);
  run = StepRun{std::move(steps), 0, 0};
  gSteps = &run;
  if (!run.steps.empty()) run.timer = SetTimer(nullptr, 0, periodMs, stepTick);
}

// Modifier down, key down, key up, modifier up, in one SendInput, so e.g. Shift+Tab arrives as a
// shifted Tab.
void pressKey(WORD key, WORD modifier) {
  std::vector<INPUT> inputs;
  if (modifier != 0) inputs.push_back(keyInput(modifier, false));
  inputs.push_back(keyInput(key, false));
  inputs.push_back(keyInput(key, true));
  if (modifier != 0) inputs.push_back(keyInput(modifier, true));
  SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
}

// The cursor is moved first, so both button events land at that screen point.
void clickAt(POINT screen) {
  SetCursorPos(screen.x, screen.y);
  INPUT inputs[2]{};
  for (INPUT& input : inputs) input.type = INPUT_MOUSE;
  inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, inputs, sizeof(INPUT));
}

// Climbs from the focused window to the dialog's direct child, so focus inside a combo box counts
// as the combo box; 0 when the focus is outside the dialog.
int focusedItem(HWND dialog) {
  HWND focus = GetFocus();
  while (focus != nullptr && GetParent(focus) != dialog) focus = GetParent(focus);
  return focus != nullptr ? GetDlgCtrlID(focus) : 0;
}

// The negative height makes rows top-down, and the alpha byte is masked off so only RGB is
// compared; the copy starts at the control's top-left on the screen.
std::vector<uint32_t> screenPixels(HWND control, int width, int height) {
  RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  GdiFlush();
  RECT place{};
  GetWindowRect(control, &place);
  BITMAPINFO format{};
  format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HDC copy = CreateCompatibleDC(screen);
  HBITMAP shot = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(copy, shot);
  BitBlt(copy, 0, 0, width, height, screen, place.left, place.top, SRCCOPY);
  GdiFlush();
  std::vector<uint32_t> pixels(static_cast<const uint32_t*>(bits), static_cast<const uint32_t*>(bits) + size_t(width) * size_t(height));
  for (uint32_t& p : pixels) p &= 0xFFFFFFu;
  SelectObject(copy, old);
  DeleteObject(shot);
  DeleteDC(copy);
  ReleaseDC(nullptr, screen);
  return pixels;
}

void keepPicture(HWND window, const std::string& name) {
  const char* folder = getenv("PARLOMAT_ARTIFACTS");
  // Pictures are kept only when PARLOMAT_ARTIFACTS names a folder.
  if (folder == nullptr || folder[0] == 0) return;
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  GdiFlush();
  RECT frame{};
  GetWindowRect(window, &frame);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  HDC screen = GetDC(nullptr);
  HDC copy = CreateCompatibleDC(screen);
  BITMAPINFO format{};
  format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP picture = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(copy, picture);
  BitBlt(copy, 0, 0, width, height, screen, frame.left, frame.top, SRCCOPY);
  GdiFlush();
  // Rows of a 24-bit bitmap are padded to 4 bytes: a width of 101 gives 303 bytes, rounded up to
  // 304.
  const DWORD rowBytes = DWORD((width * 3 + 3) & ~3), pixels = rowBytes * DWORD(height);
  BITMAPFILEHEADER file{0x4D42, DWORD(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + pixels), 0, 0,
                        DWORD(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER))};
  // The name carries the window's DPI, e.g. "practice-say-144dpi.bmp", so shots at different
  // densities do not overwrite each other.
  const std::string path = std::string(folder) + "\\" + name + "-" +
                           std::to_string(GetDpiForWindow(window)) + "dpi.bmp";
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&format.bmiHeader), sizeof format.bmiHeader);
  out.write(static_cast<const char*>(bits), std::streamsize(pixels));
  SelectObject(copy, old);
  DeleteObject(picture);
  DeleteDC(copy);
  ReleaseDC(nullptr, screen);
}

}  // namespace parlomat
