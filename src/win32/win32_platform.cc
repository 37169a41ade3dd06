#include "win32/win32_platform.h"

#include <mmsystem.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "logic/lists/control_rules.h"
#include "logic/resources/access_keys.h"
#include "logic/resources/dialog_templates.h"
#include "logic/resources/tab_order.h"
#include "platform/start_seed.h"
#include "win32/dialog_layout.h"
#include "win32/drawn_picture.h"
#include "win32/unicode_font.h"
#include "win32/wide_text.h"

namespace parlomat {

namespace {

// A label or button showing text beyond the program's letters, in a face
// of its own (null: the dialog's).
struct UnicodeLabel {
  int item;
  std::wstring text;
  HFONT font = nullptr;
};

// Posted when the dialog is first shown; its handler paints the dialog
// before the program hears of the showing.
constexpr UINT kShownMessage = WM_APP + kMsgShowWindow;

// What a running dialog's procedure needs, kept in its DWLP_USER slot for
// as long as its modal loop runs.
struct DialogState {
  DialogProc proc;
  intptr_t initParam;
  const DialogTemplate* source;
  std::vector<HWND> controls;  // in template order
  DialogLayout layout;
  HICON icons[2] = {nullptr, nullptr};  // small, big
  std::vector<UnicodeLabel> unicodeLabels;
  std::map<int, HBITMAP> pictures;  // shown by the picture controls, ours to delete
  bool shownPosted = false;
  // While the dialog itself holds the focus, the control hidden with it.
  HWND focusPlace = nullptr;
};

// The open dialogs, innermost last: a message box belongs to the last.
std::vector<HWND>& openDialogs() {
  static std::vector<HWND> dialogs;
  return dialogs;
}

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

// The window's own icon at the density, in both sizes.
void setIcons(HWND hwnd, DialogState& state) {
  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(hwnd, GWLP_HINSTANCE));
  const int sizes[2][2] = {{SM_CXSMICON, SM_CYSMICON}, {SM_CXICON, SM_CYICON}};
  for (int which = 0; which < 2; ++which) {
    HICON icon = static_cast<HICON>(LoadImageW(
        instance, L"IDI_APPWINICON", IMAGE_ICON, systemMetric(sizes[which][0], state.layout.dpi),
        systemMetric(sizes[which][1], state.layout.dpi), LR_DEFAULTCOLOR));
    if (icon == nullptr) continue;
    SendMessageW(hwnd, WM_SETICON, which == 0 ? ICON_SMALL : ICON_BIG, LPARAM(icon));
    if (state.icons[which] != nullptr) DestroyIcon(state.icons[which]);
    state.icons[which] = icon;
  }
}

// Tab follows the window order: the controls take their reading order,
// those the program shows later too.
void orderForTab(const DialogState& state) {
  HWND after = HWND_TOP;
  for (size_t i : tabOrderWithHidden(*state.source)) {
    if (i >= state.controls.size()) continue;
    SetWindowPos(state.controls[i], after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    after = state.controls[i];
  }
}

// The focus starts in the first field, its text selected.
void focusFirstField(const DialogState& state) {
  const size_t first = firstFocus(*state.source);
  if (first >= state.controls.size()) return;
  HWND control = state.controls[first];
  SetFocus(control);
  if (state.source->controls[first].controlClass == ControlClass::Edit)
    SendMessageW(control, EM_SETSEL, 0, -1);
  else
    SendMessageW(control, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

void initialise(HWND hwnd, DialogState& state) {
  SetWindowLongPtrW(hwnd, DWLP_USER, LONG_PTR(&state));
  for (HWND child = GetWindow(hwnd, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    state.controls.push_back(child);
  layOutDialog(hwnd, *state.source, state.controls, windowDpi(hwnd), state.layout);
  setIcons(hwnd, state);
  orderForTab(state);
  centreDialog(hwnd);
  openDialogs().push_back(hwnd);
}

// A button's text in the dialog's face where that has its letters, else in
// one that draws them; '&' is a letter here, not an access key.
void showUnicodeButtonText(HWND dialog, DialogState& state, UnicodeLabel& label) {
  HWND control = GetDlgItem(dialog, label.item);
  if (control == nullptr) return;
  if (label.font != nullptr) DeleteObject(label.font);
  label.font = nullptr;
  if (wideFrom1252(cp1252FromWide(label.text)) != label.text)
    label.font = makeUnicodeFont(label.text, state.source->pointSize, state.layout.dpi);
  SendMessageW(control, WM_SETFONT, WPARAM(label.font != nullptr ? label.font : state.layout.font), FALSE);
  std::wstring shown;
  for (wchar_t c : label.text) shown += c == L'&' ? std::wstring(L"&&") : std::wstring(1, c);
  SetWindowTextW(control, shown.c_str());
  InvalidateRect(control, nullptr, TRUE);
}

// The label's text in a face that draws its letters, growing to the right
// as far as the dialog's margin, never into what lies beyond the template's
// width (the map's panel); a text longer still ends in an ellipsis on the
// screen and stays whole in the control, for assistive tools.
void showUnicodeText(HWND dialog, DialogState& state, UnicodeLabel& label) {
  HWND control = GetDlgItem(dialog, label.item);
  const ControlTemplate* c = findControlTemplate(*state.source, label.item);
  if (control == nullptr || c == nullptr) return;
  if (c->controlClass == ControlClass::Button) {
    showUnicodeButtonText(dialog, state, label);
    return;
  }
  if (label.font != nullptr) DeleteObject(label.font);
  label.font = makeUnicodeFont(label.text, state.source->pointSize, state.layout.dpi);
  HFONT font = label.font != nullptr ? label.font : state.layout.font;
  SendMessageW(control, WM_SETFONT, WPARAM(font), FALSE);
  SetWindowTextW(control, label.text.c_str());
  HDC dc = GetDC(control);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE needed{};
  GetTextExtentPoint32W(dc, label.text.c_str(), int(label.text.size()), &needed);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  const int unitX = state.layout.unitX, unitY = state.layout.unitY;
  const int templateWidth = MulDiv(c->width, unitX, 4);
  const int room = std::max(templateWidth, MulDiv(state.source->width, unitX, 4) - 2 * MulDiv(c->x, unitX, 4));
  const LONG style = GetWindowLongW(control, GWL_STYLE) & ~SS_ELLIPSISMASK;
  SetWindowLongW(control, GWL_STYLE, needed.cx > room ? style | SS_ENDELLIPSIS : style);
  SetWindowPos(control, nullptr, MulDiv(c->x, unitX, 4), MulDiv(c->y, unitY, 8),
               std::max(templateWidth, std::min<int>(needed.cx, room)),
               std::max<int>(MulDiv(c->height, unitY, 8), metrics.tmHeight), SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(dialog, nullptr, TRUE);
}

// Program text again in a label that showed Unicode text: the dialog's font back.
void endUnicodeText(HWND dialog, DialogState& state, int item) {
  auto& labels = state.unicodeLabels;
  const auto found = std::find_if(labels.begin(), labels.end(), [item](const UnicodeLabel& l) { return l.item == item; });
  if (found == labels.end()) return;
  HWND control = GetDlgItem(dialog, item);
  SendMessageW(control, WM_SETFONT, WPARAM(state.layout.font), FALSE);
  const ControlTemplate* c = findControlTemplate(*state.source, item);
  if (c != nullptr && c->controlClass == ControlClass::Static)
    SetWindowLongW(control, GWL_STYLE, GetWindowLongW(control, GWL_STYLE) & ~SS_ELLIPSISMASK);
  if (found->font != nullptr) DeleteObject(found->font);
  labels.erase(found);
}

void releaseDialogState(DialogState& state) {
  releaseLayout(state.layout);
  for (HICON icon : state.icons)
    if (icon != nullptr) DestroyIcon(icon);
  for (const UnicodeLabel& label : state.unicodeLabels)
    if (label.font != nullptr) DeleteObject(label.font);
  for (const auto& [item, bitmap] : state.pictures) DeleteObject(bitmap);
}

// Laid out again at the new density, the program's own changes to the
// dialog's size kept, at the place the system suggests.
void changeDensity(HWND hwnd, DialogState& state, unsigned dpi, const RECT& suggested) {
  RECT client{};
  GetClientRect(hwnd, &client);
  const DialogLayout& old = state.layout;
  const int extraX = programPixelsX(old, client.right - MulDiv(state.source->width, old.unitX, 4));
  const int extraY = programPixelsY(old, client.bottom - MulDiv(state.source->height, old.unitY, 8));
  layOutDialog(hwnd, *state.source, state.controls, dpi, state.layout);
  for (UnicodeLabel& label : state.unicodeLabels) showUnicodeText(hwnd, state, label);
  setIcons(hwnd, state);
  SetWindowPos(hwnd, nullptr, suggested.left, suggested.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  setClientSize(hwnd, MulDiv(state.source->width, state.layout.unitX, 4) + screenPixelsX(state.layout, extraX),
                MulDiv(state.source->height, state.layout.unitY, 8) + screenPixelsY(state.layout, extraY));
}

INT_PTR CALLBACK dialogThunk(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* state = reinterpret_cast<DialogState*>(lParam);
    initialise(hwnd, *state);
    if (state->proc(handleOf(hwnd), kMsgInitDialog, wParam, state->initParam) == 0) return FALSE;
    focusFirstField(*state);
    return FALSE;
  }
  DialogState* state = stateOf(hwnd);
  if (state == nullptr) return FALSE;
  switch (message) {
    case WM_DPICHANGED:
      changeDensity(hwnd, *state, LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return TRUE;
    case WM_SHOWWINDOW:
      // The system's own showing never reaches the program: it hears of
      // the first one once, painted (kShownMessage).
      if (wParam != FALSE && !state->shownPosted) {
        state->shownPosted = true;
        PostMessageW(hwnd, kShownMessage, 0, 0);
      }
      return FALSE;
    case kShownMessage:
      if (IsWindowVisible(hwnd)) {
        RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        state->proc(handleOf(hwnd), kMsgShowWindow, 1, 0);
      }
      return TRUE;
    case WM_SETFOCUS:
      // Kept by the dialog itself while a hidden control left it there;
      // else the dialog manager hands it to a control.
      return state->focusPlace != nullptr ? TRUE : FALSE;
    case WM_KILLFOCUS:
      if (IsChild(hwnd, reinterpret_cast<HWND>(wParam))) state->focusPlace = nullptr;
      return FALSE;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE || state->focusPlace == nullptr) return FALSE;
      SetFocus(hwnd);
      return TRUE;
    default:
      break;
  }
  if (message != WM_COMMAND) return FALSE;
  int item = LOWORD(wParam);
  if (HIWORD(wParam) == CBN_EDITCHANGE && isComboBox(hwnd, item)) followTypedText(hwnd, item);
  return state->proc(handleOf(hwnd), kMsgCommand, wParam, lParam);
}

// Alt and a letter reach the control of that access key in the dialog the
// user is in: a drop-down list opens, a button is pressed. Seen in the
// dialog's own loop before the dialog manager looks for a mnemonic.
LRESULT CALLBACK accessKeyFilter(int code, WPARAM wParam, LPARAM lParam) {
  const MSG* msg = reinterpret_cast<const MSG*>(lParam);
  // Tab from the dialog itself goes on from the place of the control hidden
  // while it had the focus.
  if (code == MSGF_DIALOGBOX && msg->message == WM_KEYDOWN && msg->wParam == VK_TAB && !openDialogs().empty()) {
    HWND dialog = openDialogs().back();
    DialogState* state = stateOf(dialog);
    if (state != nullptr && state->focusPlace != nullptr && GetFocus() == dialog) {
      HWND next = GetNextDlgTabItem(dialog, state->focusPlace, GetKeyState(VK_SHIFT) < 0);
      if (next != nullptr) SendMessageW(dialog, WM_NEXTDLGCTL, WPARAM(next), TRUE);
      return TRUE;
    }
  }
  if (code == MSGF_DIALOGBOX && msg->message == WM_SYSCHAR && !openDialogs().empty()) {
    HWND dialog = openDialogs().back();
    DialogState* state = stateOf(dialog);
    const wchar_t typed = wchar_t(uintptr_t(CharUpperW(reinterpret_cast<LPWSTR>(msg->wParam))));
    if (state != nullptr && GetAncestor(msg->hwnd, GA_ROOT) == dialog) {
      for (const AccessKey& key : kAccessKeys) {
        if (key.dialog != state->source->id || wchar_t(key.letter) != typed) continue;
        HWND control = GetDlgItem(dialog, key.item);
        if (control == nullptr || !IsWindowVisible(control) || !IsWindowEnabled(control)) return TRUE;
        SetFocus(control);
        if (isComboBox(dialog, key.item))
          SendMessageW(control, CB_SHOWDROPDOWN, TRUE, 0);
        else
          SendMessageW(control, BM_CLICK, 0, 0);
        return TRUE;
      }
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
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
  DialogState state{proc, initParam, source, {}, {}, {nullptr, nullptr}, {}, {}};
  HHOOK keys = openDialogs().empty() ? SetWindowsHookExW(WH_MSGFILTER, accessKeyFilter, nullptr,
                                                          GetCurrentThreadId())
                                     : nullptr;
  const size_t depth = openDialogs().size();
  const intptr_t result = DialogBoxParamW(instance_, MAKEINTRESOURCEW(templateId), hwndOf(owner),
                                          dialogThunk, LPARAM(&state));
  openDialogs().resize(depth);
  if (keys != nullptr) UnhookWindowsHookEx(keys);
  releaseDialogState(state);
  return result;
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
  if (c->controlClass == ControlClass::Static || c->controlClass == ControlClass::Button)
    endUnicodeText(hwnd, *stateOf(hwnd), item);
  SetDlgItemTextW(hwnd, item, wideFrom1252(text != nullptr ? text : "").c_str());
  if (c->controlClass == ControlClass::Static) {
    // A longer number than the template's must still show whole.
    const DialogState& state = *stateOf(hwnd);
    fitText(hwnd, *state.source, state.controls, size_t(c - state.source->controls));
  }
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
  // A button's Unicode text as it was given, its '&' single.
  if (const DialogState* state = stateOf(hwndOf(dlg))) {
    for (const UnicodeLabel& label : state->unicodeLabels)
      if (label.item == item && templateOf(hwndOf(dlg), item)->controlClass == ControlClass::Button)
        return copyTextOut(cp1252FromWide(label.text), buffer, capacity);
  }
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

void Win32Platform::setItemUnicodeText(WindowHandle dlg, int item, const char* utf8) {
  HWND hwnd = hwndOf(dlg);
  const ControlTemplate* c = templateOf(hwnd, item);
  if (c == nullptr || isDrawnPicture(*c) || isLogo(*c)) return;
  if (c->controlClass != ControlClass::Static && c->controlClass != ControlClass::Button) return;
  DialogState& state = *stateOf(hwnd);
  auto& labels = state.unicodeLabels;
  auto found = std::find_if(labels.begin(), labels.end(), [item](const UnicodeLabel& l) { return l.item == item; });
  if (found == labels.end()) found = labels.insert(labels.end(), UnicodeLabel{item, {}, nullptr});
  found->text = wideFromUtf8(utf8 != nullptr ? utf8 : "");
  showUnicodeText(hwnd, state, *found);
}

void Win32Platform::showItem(WindowHandle dlg, int item, bool shown) {
  HWND dialog = hwndOf(dlg);
  HWND control = GetDlgItem(dialog, item);
  if (control == nullptr) return;
  HWND focus = GetFocus();
  DialogState* state = stateOf(dialog);
  if (!shown && state != nullptr && focus != nullptr && (focus == control || IsChild(control, focus))) {
    // The focus stays in the dialog but on no control (a choice hidden once
    // it is clicked): Enter means the dialog's default button, and Tab goes
    // on from the hidden control's place. The button the focus made the
    // default for a while is one no longer.
    state->focusPlace = control;
    SetFocus(dialog);
    const ControlTemplate* c = templateOf(dialog, item);
    if (c != nullptr && c->controlClass == ControlClass::Button && (c->style & kBsTypeMask) == kBsPushButton)
      SendMessageW(control, BM_SETSTYLE, BS_PUSHBUTTON, FALSE);
    for (size_t i = 0; i < state->source->numControls; ++i) {
      const ControlTemplate& d = state->source->controls[i];
      if (d.controlClass == ControlClass::Button && (d.style & kBsTypeMask) == kBsDefPushButton)
        SendMessageW(dialog, DM_SETDEFID, WPARAM(d.id), 0);
    }
  }
  ShowWindow(control, shown ? SW_SHOWNA : SW_HIDE);
}

PictureArea Win32Platform::pictureArea(WindowHandle dlg, int item) {
  HWND dialog = hwndOf(dlg);
  const ControlTemplate* c = templateOf(dialog, item);
  if (c == nullptr || !isDrawnPicture(*c)) return {};
  const DialogLayout& layout = stateOf(dialog)->layout;
  const int dpi = int(layout.dpi);
  // The template's area as laid out, whatever size the picture shown in it
  // has; rounded down, so that the area at the scale never runs past it.
  return {MulDiv(c->width, layout.unitX, 4) * 96 / dpi, MulDiv(c->height, layout.unitY, 8) * 96 / dpi, dpi / 96.0};
}

void Win32Platform::setItemPicture(WindowHandle dlg, int item, const Picture& picture) {
  HWND dialog = hwndOf(dlg);
  const ControlTemplate* c = templateOf(dialog, item);
  if (c == nullptr || !isDrawnPicture(*c)) return;
  DialogState& state = *stateOf(dialog);
  HWND control = GetDlgItem(dialog, item);
  HBITMAP bitmap = bitmapFromPicture(picture);
  SendMessageW(control, STM_SETIMAGE, IMAGE_BITMAP, LPARAM(bitmap));
  HBITMAP& kept = state.pictures[item];
  if (kept != nullptr) DeleteObject(kept);
  kept = bitmap;
  // The control is the picture's own size (a control larger than its
  // bitmap stretches it under wine), never beyond the template's area.
  const int width = MulDiv(c->width, state.layout.unitX, 4), height = MulDiv(c->height, state.layout.unitY, 8);
  SetWindowPos(control, nullptr, 0, 0, bitmap != nullptr ? std::min(width, picture.width) : width,
               bitmap != nullptr ? std::min(height, picture.height) : height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Its name for assistive tools: the window text, set past the control,
  // which would take it for the name of a bitmap resource.
  DefWindowProcW(control, WM_SETTEXT, 0, LPARAM(wideFrom1252(picture.description).c_str()));
  InvalidateRect(control, nullptr, FALSE);
}

// In the program's pixels (see dialog_layout.h).
WindowRect Win32Platform::getWindowRect(WindowHandle dlg) {
  RECT r{0, 0, 0, 0};
  GetWindowRect(hwndOf(dlg), &r);
  const DialogState* state = stateOf(hwndOf(dlg));
  if (state == nullptr) return {r.left, r.top, r.right, r.bottom};
  // The size converted whole, as sizeWindow converts it back.
  const DialogLayout& at = state->layout;
  const int left = programPixelsX(at, r.left), top = programPixelsY(at, r.top);
  return {left, top, left + programPixelsX(at, r.right - r.left), top + programPixelsY(at, r.bottom - r.top)};
}

// The change the program asks for, in its pixels, is made at the density,
// so that asking back and forth comes back to the same size exactly.
void Win32Platform::sizeWindow(WindowHandle dlg, int width, int height) {
  HWND hwnd = hwndOf(dlg);
  RECT r{0, 0, 0, 0};
  GetWindowRect(hwnd, &r);
  int outerWidth = width, outerHeight = height;
  if (const DialogState* state = stateOf(hwnd)) {
    const DialogLayout& at = state->layout;
    const int oldWidth = r.right - r.left, oldHeight = r.bottom - r.top;
    outerWidth = oldWidth + screenPixelsX(at, width - programPixelsX(at, oldWidth));
    outerHeight = oldHeight + screenPixelsY(at, height - programPixelsY(at, oldHeight));
  }
  SetWindowPos(hwnd, HWND_TOP, 0, 0, outerWidth, outerHeight, SWP_NOMOVE);
}

// Owned by the dialog the user is in, which it disables while it is open.
int Win32Platform::messageBox(const char* title, const char* text) {
  HWND owner = openDialogs().empty() ? nullptr : openDialogs().back();
  int answer = MessageBoxW(owner, wideFrom1252(text != nullptr ? text : "").c_str(),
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

int64_t Win32Platform::currentTime() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int32_t Win32Platform::utcOffset() {
  // The system's zone at this moment, its daylight saving included.
  SYSTEMTIME utc{}, local{};
  GetSystemTime(&utc);
  if (!SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) return 0;
  FILETIME utcFile{}, localFile{};
  if (!SystemTimeToFileTime(&utc, &utcFile) || !SystemTimeToFileTime(&local, &localFile)) return 0;
  auto ticks = [](const FILETIME& f) { return int64_t((uint64_t(f.dwHighDateTime) << 32) | f.dwLowDateTime); };
  return int32_t((ticks(localFile) - ticks(utcFile)) / 10000000);
}

Win32Platform::Win32Platform(HINSTANCE instance) : instance_(instance), seed_(startSeed()) {}

}  // namespace parlomat
