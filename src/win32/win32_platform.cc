#include "win32/win32_platform.h"

#include <mmsystem.h>

#include <algorithm>
#include <map>
#include <string>

#include "logic/lists/control_rules.h"
#include "logic/resources/dialog_templates.h"
#include "win32/wide_text.h"

namespace parlomat {

namespace {

// What a running dialog's procedure needs, kept in its DWLP_USER slot for
// as long as its modal loop runs.
struct DialogState {
  DialogProc proc;
  intptr_t initParam;
  const DialogTemplate* source;
};

HWND hwndOf(WindowHandle dlg) { return reinterpret_cast<HWND>(dlg); }
WindowHandle handleOf(HWND hwnd) { return reinterpret_cast<WindowHandle>(hwnd); }

DialogState* stateOf(HWND dlg) {
  return reinterpret_cast<DialogState*>(GetWindowLongPtrW(dlg, DWLP_USER));
}

const ControlTemplate* templateOf(HWND dlg, int item) {
  DialogState* state = stateOf(dlg);
  return state == nullptr ? nullptr : findControlTemplate(*state->source, item);
}

bool isComboBox(HWND dlg, int item) {
  const ControlTemplate* c = templateOf(dlg, item);
  return c != nullptr && c->controlClass == ControlClass::ComboBox;
}

std::string rowText(HWND dlg, int item, int row) {
  LRESULT length = SendDlgItemMessageW(dlg, item, CB_GETLBTEXTLEN, WPARAM(row), 0);
  if (length == CB_ERR) return {};
  std::wstring wide(size_t(length) + 1, L'\0');
  SendDlgItemMessageW(dlg, item, CB_GETLBTEXT, WPARAM(row), LPARAM(wide.data()));
  wide.resize(size_t(length));
  return cp1252FromWide(wide);
}

// The typed text scrolls the list to the first row it begins, in the
// program's order (the system's own search compares differently).
void followTypedText(HWND dlg, int item) {
  wchar_t typed[256];
  GetDlgItemTextW(dlg, item, typed, 256);
  std::string text = cp1252FromWide(typed);
  int count = int(SendDlgItemMessageW(dlg, item, CB_GETCOUNT, 0, 0));
  std::string row;
  int found = typeAheadRow(count, text.c_str(), [&](int at) {
    row = rowText(dlg, item, at);
    return row.c_str();
  });
  if (found >= 0) SendDlgItemMessageW(dlg, item, CB_SETTOPINDEX, WPARAM(found), 0);
}

// The templates give no position, which would open every dialog in the
// screen's corner: a dialog opens centred over its owner, or on the screen's
// work area when it has none, as the desktop back-end's do.
void centreDialog(HWND hwnd) {
  RECT frame{}, area{}, screen{};
  GetWindowRect(hwnd, &frame);
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0);
  HWND owner = GetWindow(hwnd, GW_OWNER);
  if (owner == nullptr || !GetWindowRect(owner, &area)) area = screen;
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  const int x = std::max<int>(screen.left, area.left + (area.right - area.left - width) / 2);
  const int y = std::max<int>(screen.top, area.top + (area.bottom - area.top - height) / 2);
  SetWindowPos(hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK dialogThunk(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* state = reinterpret_cast<DialogState*>(lParam);
    SetWindowLongPtrW(hwnd, DWLP_USER, LONG_PTR(state));
    centreDialog(hwnd);
    return state->proc(handleOf(hwnd), kMsgInitDialog, wParam, state->initParam);
  }
  DialogState* state = stateOf(hwnd);
  if (state == nullptr || message != WM_COMMAND) return FALSE;
  int item = LOWORD(wParam);
  if (HIWORD(wParam) == CBN_EDITCHANGE && isComboBox(hwnd, item)) followTypedText(hwnd, item);
  return state->proc(handleOf(hwnd), kMsgCommand, wParam, lParam);
}

std::map<UINT_PTR, TimerProc>& timerProcs() {
  static std::map<UINT_PTR, TimerProc> procs;
  return procs;
}

void CALLBACK timerThunk(HWND, UINT, UINT_PTR id, DWORD time) {
  auto found = timerProcs().find(id);
  if (found != timerProcs().end()) found->second(nullptr, kMsgTimer, id, time);
}

}  // namespace

intptr_t Win32Platform::runModalDialog(int16_t templateId, WindowHandle owner, DialogProc proc,
                                       intptr_t initParam) {
  const DialogTemplate* source = findDialogTemplate(templateId);
  if (source == nullptr || proc == nullptr) return -1;
  DialogState state{proc, initParam, source};
  return DialogBoxParamW(instance_, MAKEINTRESOURCEW(templateId), hwndOf(owner), dialogThunk,
                         LPARAM(&state));
}

void Win32Platform::endDialog(WindowHandle dlg, intptr_t result) { EndDialog(hwndOf(dlg), result); }

void Win32Platform::checkButton(WindowHandle dlg, int item, unsigned state) {
  CheckDlgButton(hwndOf(dlg), item, state != 0 ? BST_CHECKED : BST_UNCHECKED);
}

unsigned Win32Platform::isButtonChecked(WindowHandle dlg, int item) {
  return IsDlgButtonChecked(hwndOf(dlg), item) == BST_CHECKED ? 1 : 0;
}

void Win32Platform::setItemText(WindowHandle dlg, int item, const char* text) {
  HWND hwnd = hwndOf(dlg);
  // A drop-down list has no entry field to set.
  const ControlTemplate* c = templateOf(hwnd, item);
  if (c == nullptr || (c->controlClass == ControlClass::ComboBox &&
                       (c->style & kCbsTypeMask) == kCbsDropDownList))
    return;
  SetDlgItemTextW(hwnd, item, wideFrom1252(text != nullptr ? text : "").c_str());
  // An edit field reports the change itself; a combo box does not when the
  // text comes from the program, so it is reported here as typing would be.
  if (c->controlClass == ControlClass::ComboBox) {
    followTypedText(hwnd, item);
    SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(item, CBN_EDITCHANGE), LPARAM(GetDlgItem(hwnd, item)));
  }
}

size_t Win32Platform::getItemText(WindowHandle dlg, int item, char* buffer, size_t capacity) {
  if (buffer == nullptr || capacity == 0) return 0;
  HWND control = GetDlgItem(hwndOf(dlg), item);
  if (control == nullptr) return copyTextOut({}, buffer, capacity);
  std::wstring wide(size_t(GetWindowTextLengthW(control)) + 1, L'\0');
  wide.resize(size_t(GetWindowTextW(control, wide.data(), int(wide.size()))));
  return copyTextOut(cp1252FromWide(wide), buffer, capacity);
}

void Win32Platform::listSetRows(WindowHandle dlg, int item, const std::vector<std::string>& rows) {
  HWND hwnd = hwndOf(dlg);
  if (!isComboBox(hwnd, item)) return;
  HWND control = GetDlgItem(hwnd, item);
  SendMessageW(control, WM_SETREDRAW, FALSE, 0);
  SendMessageW(control, CB_RESETCONTENT, 0, 0);
  // Inserted at the end, never sorted again: the rows come in the program's order.
  for (const std::string& row : rows)
    SendMessageW(control, CB_INSERTSTRING, WPARAM(-1), LPARAM(wideFrom1252(row).c_str()));
  SendMessageW(control, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(control, nullptr, TRUE);
}

int Win32Platform::listGetSelection(WindowHandle dlg, int item) {
  LRESULT row = SendDlgItemMessageW(hwndOf(dlg), item, CB_GETCURSEL, 0, 0);
  return row < 0 ? -1 : int(row);
}

void Win32Platform::listSetSelection(WindowHandle dlg, int item, int row) {
  LRESULT count = isComboBox(hwndOf(dlg), item) ? SendDlgItemMessageW(hwndOf(dlg), item, CB_GETCOUNT, 0, 0) : 0;
  SendDlgItemMessageW(hwndOf(dlg), item, CB_SETCURSEL, WPARAM(row >= 0 && row < count ? row : -1), 0);
}

WindowRect Win32Platform::getWindowRect(WindowHandle dlg) {
  RECT r{0, 0, 0, 0};
  GetWindowRect(hwndOf(dlg), &r);
  return {r.left, r.top, r.right, r.bottom};
}

void Win32Platform::sizeWindow(WindowHandle dlg, int width, int height) {
  SetWindowPos(hwndOf(dlg), HWND_TOP, 0, 0, width, height, SWP_NOMOVE);
}

int Win32Platform::messageBox(const char* title, const char* text) {
  int answer = MessageBoxW(nullptr, wideFrom1252(text != nullptr ? text : "").c_str(),
                           wideFrom1252(title != nullptr ? title : "").c_str(), MB_OK);
  return answer == IDOK ? 1 : 0;
}

uintptr_t Win32Platform::setTimer(unsigned periodMs, TimerProc proc) {
  if (proc == nullptr) return 0;
  UINT_PTR id = SetTimer(nullptr, 0, timerPeriodMs(periodMs), timerThunk);
  if (id != 0) timerProcs()[id] = proc;
  return id;
}

void Win32Platform::killTimer(uintptr_t id) {
  if (timerProcs().erase(id) > 0) KillTimer(nullptr, id);
}

Status Win32Platform::playSound(const uint8_t* image, size_t size, bool wait, const char*) {
  stopSound();
  if (image != nullptr && size != 0) {
    DWORD how = SND_MEMORY | SND_NODEFAULT | (wait ? SND_SYNC : SND_ASYNC);
    if (PlaySoundW(reinterpret_cast<LPCWSTR>(image), nullptr, how) != FALSE) return Status::Ok;
  }
  if (waveOutGetNumDevs() == 0) return Status(Status::NoSoundOutput, "no sound output device");
  return Status(Status::NotPlayable, "not a WAVE image the system can play");
}

void Win32Platform::stopSound() { PlaySoundW(nullptr, nullptr, 0); }

}  // namespace parlomat
